// Appends one record per run to the file named by RECORD_ARGS_FILE: the number of arguments,
// then each argument ended by a NUL byte, then a line feed.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  const char* file = std::getenv("RECORD_ARGS_FILE");
  if (!file) return 2;
  std::FILE* f = std::fopen(file, "ab");
  if (!f) return 3;
  std::fprintf(f, "%d:", argc - 1);
  for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, f);
  std::fputc('\n', f);
  return std::fclose(f) == 0 ? 0 : 4;
}
