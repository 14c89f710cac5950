// dtm_gui_descriptions: writes every device model's GUI description, localisation and device
// picture into its data folder of the source tree (data/drivers/<project>/), and the pictures the
// models share (data/gui_pictures/), from the drivers as the build made them. Run it after a
// driver changes what its description shows; gui_descriptions_tests fail until it has run.
//
//   dtm_gui_descriptions [SOURCE_TREE]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "testing/gui_descriptions/description_files.h"
#include "testing/gui_descriptions/model_content.h"
#include "testing/library_component_model.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"

namespace gd = testing_support::gui_descriptions;

int main(int argc, char** argv) {
  const std::filesystem::path tree = argc > 1 ? argv[1] : testing_support::sourceTree();
  try {
    std::vector<std::string> servers(std::begin(gd::kContentServers),
                                     std::end(gd::kContentServers));
    servers.insert(servers.end(), std::begin(gd::kEveryModel), std::end(gd::kEveryModel));
    testing_support::registerServersForProcess(servers);
    const auto write = [](const std::filesystem::path& folder, const gd::Files& files) {
      std::filesystem::create_directories(folder);
      for (const auto& [name, content] : files) {
        plat::writeFile((folder / name).string(), content);
        std::printf("%s\n", (folder / name).c_str());
      }
    };
    for (const char* project : gd::kEveryModel) {
      testing_support::LibraryComponentModel library(std::string(project) + ".DDDataModel");
      const gd::ModelContent content = gd::readModelContent(library.model().get());
      write(tree / gd::kDriverDataFolders / project, gd::modelFiles(content));
      if (project == gd::kEveryModel[0])
        write(tree / gd::kSharedPictureFolder, gd::sharedPictureFiles(content));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dtm_gui_descriptions: %s\n", e.what());
    return 1;
  }
  return 0;
}
