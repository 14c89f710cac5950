// The namespace of the build being compiled: the curve business object's sources are built
// twice, as TKCRVCOMMONBOHART and, with CURVEBO_RADAR_BUILD defined, as TKCRVHARTBO (the build
// for the guided-wave radar module); every file of the folder is in this namespace.
#pragma once

#if defined(CURVEBO_RADAR_BUILD)
#define CURVEBO_NAMESPACE TKCRVHARTBO
#else
#define CURVEBO_NAMESPACE TKCRVCOMMONBOHART
#endif

// The observation table (sdkmodules/observation/) is compiled into the build's namespace.
#if !defined(OBSERVATION_NAMESPACE)
#define OBSERVATION_NAMESPACE CURVEBO_NAMESPACE
#endif
