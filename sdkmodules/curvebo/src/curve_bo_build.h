// The identifiers and the differences of the build being compiled (build_namespace.h): its
// server, type library, classes and ProgIDs, the interfaces its business object serves and
// calls back, and the read rules of its curve readers.
#pragma once

#include <span>
#include <string_view>

#include "interfaces/library/library_versions.h"
#include "interfaces/sdkmodules/curve_bo.h"
#include "platform/objects/guid.h"
#include "sdkmodules/curvebo/src/build_namespace.h"
#include "sdkmodules/curvebo/src/read_rules.h"

namespace CURVEBO_NAMESPACE {

// A registered class that no class factory of the server serves.
struct UnservedClass {
  std::string_view progId;
  std::string_view versionedProgId;
  plat::Clsid clsid;
};

#if defined(CURVEBO_RADAR_BUILD)

struct Build {
  using Interface = TKCRVHARTBOLib::ITKCVECBO;
  using Callback = TKCRVHARTBOLib::ITKCVHBOCallback;
  static constexpr std::string_view kServerName = "TKCRVHARTBO";
  static constexpr plat::Guid kTypeLib = plat::guid("{679EFEDD-7315-489E-8239-18306389E690}");
  static constexpr std::string_view kModuleIdentifier = TKCRVHARTBOLib::kModuleIdentifier;
  static constexpr std::string_view kClassName = "TKCVECBO";
  static constexpr std::string_view kClassDescription = "TKCVECBO Class";
  static constexpr std::string_view kProgId = TKCRVHARTBOLib::kProgId;
  static constexpr std::string_view kVersionedProgId = "TKCRVHARTBO.TKCVECBO.1";
  static constexpr std::string_view kAsyncStatusProgId = "TKCRVHARTBO.SDKAsyncStatus";
  static constexpr std::string_view kAsyncStatusVersionedProgId = "TKCRVHARTBO.SDKAsyncStatus.1";
  static constexpr std::string_view kCommClientProgId = "TKCRVHARTBO.SDKCommClient";
  static constexpr std::string_view kCommClientVersionedProgId = "TKCRVHARTBO.SDKCommClient.1";
  static constexpr std::string_view kHartProtocolProgId = "TKCRVHARTBO.SDKHartProtocol";
  static constexpr std::string_view kHartProtocolVersionedProgId = "TKCRVHARTBO.SDKHartProtocol.1";
  static constexpr plat::Clsid kAsyncStatusClsid =
      plat::guid("{CC40BC11-6F22-46B1-9134-EF67B3E26808}");
  static constexpr plat::Clsid kCommClientClsid =
      plat::guid("{A3A3761E-B8DB-4D1E-96F9-9CF616EA4DE2}");
  static constexpr plat::Clsid kHartProtocolClsid =
      plat::guid("{314595F0-1D3B-418F-A5E0-D7377F6362EF}");
  // The callback class the build registers and does not serve.
  static constexpr UnservedClass kUnserved[] = {
      {"TKCRVHARTBO.TKCVHBOCallback", "TKCRVHARTBO.TKCVHBOCallback.1",
       plat::guid("{0F26481B-45CA-42D7-9C31-8EA41348E2DA}")}};
  static constexpr ReadRules kRules = kRadarReadRules;
  // The units variable is observed from the end of Initialize, when the connection was
  // reported before it, and no longer from the connection; a disconnecting ends it too.
  static constexpr bool kUnitsFromInitialize = true;
};

#else

struct Build {
  using Interface = TKCRVCOMMONBOLibrary::ITKCRVBO;
  using Callback = TKCRVCOMMONBOLibrary::ITKCRVBOCallback;
  static constexpr std::string_view kServerName = "TKCRVCOMMONBOHART";
  static constexpr plat::Guid kTypeLib = plat::guid("{A0D9E24F-DCEB-4931-8504-D9BA679027E5}");
  static constexpr std::string_view kModuleIdentifier = TKCRVCOMMONBOLibrary::kModuleIdentifier;
  static constexpr std::string_view kClassName = "TKCRVBO";
  static constexpr std::string_view kClassDescription = "TKCRVBO Class";
  static constexpr std::string_view kProgId = TKCRVCOMMONBOLibrary::kProgId;
  static constexpr std::string_view kVersionedProgId = "TKCRVCOMMONBOLibrary.TKCRVBO.1";
  static constexpr std::string_view kAsyncStatusProgId = "TKCRVCOMMONBOLibrary.SDKAsyncStatus";
  static constexpr std::string_view kAsyncStatusVersionedProgId =
      "TKCRVCOMMONBOLibrary.SDKAsyncStatus.1";
  static constexpr std::string_view kCommClientProgId = "TKCRVCOMMONBOLibrary.SDKCommClient";
  static constexpr std::string_view kCommClientVersionedProgId =
      "TKCRVCOMMONBOLibrary.SDKCommClient.1";
  static constexpr std::string_view kHartProtocolProgId = "TKCRVCOMMONBOLibrary.SDKHartProtocol";
  static constexpr std::string_view kHartProtocolVersionedProgId =
      "TKCRVCOMMONBOLibrary.SDKHartProtocol.1";
  static constexpr plat::Clsid kAsyncStatusClsid =
      plat::guid("{ACDF8CBF-DD5E-480A-9B0D-676BB2DD1FDC}");
  static constexpr plat::Clsid kCommClientClsid =
      plat::guid("{2F2C14BE-9DE6-4F1D-BD2A-86DA3D4734F3}");
  static constexpr plat::Clsid kHartProtocolClsid =
      plat::guid("{79C13AE3-7DBD-4D53-B8E7-1B20166E56A1}");
  static constexpr std::span<const UnservedClass> kUnserved = {};
  static constexpr ReadRules kRules = kCommonReadRules;
  // The units variable is observed from every connection on, until the disconnection.
  static constexpr bool kUnitsFromInitialize = false;
};

#endif

// The file version of the build's library, where the build's version table names it.
inline constexpr const LibraryVersions::Row* kLibraryVersion =
    LibraryVersions::libraryVersion(Build::kServerName);

}  // namespace CURVEBO_NAMESPACE
