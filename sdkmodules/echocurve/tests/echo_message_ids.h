// The identifiers the echo curve display looks up in its messages file: every message (each at
// least in the "en" section of a shipped file), every DD name (each once) and every device value
// (where a model's file gives them).
#pragma once

#include <array>
#include <string_view>

namespace echo_curve_tests {

inline constexpr std::array<std::string_view, 39> kEchoMessageIds = {
    "lblHeader",
    "lblEchoCurve",
    "lblPeakThreashold",
    "lblEchoRejectionCurve",
    "lblBlockingDistancePosition",
    "lblMediaPosition",
    "lblLevelOffset",
    "cmdRefresh",
    "cmdSave",
    "cmdPrint",
    "cmdZoomIn",
    "cmdZoomOut",
    "chkDisplayEchoRejection",
    "lblVerticalScale",
    "lblScaleDistance",
    "lblScaleLevel",
    "lblUnitM",
    "lblUnitCM",
    "lblUnitFT",
    "lblUnitIN",
    "DevicePicture",
    "Function.EchoRejectionMenu",
    "Message.ErrorComm",
    "Message.ErrorComm_16",
    "Message.ErrorComm_32",
    "Message.ErrorComm_64",
    "Message.ErrorComm_254",
    "Message.ErrorComm_255",
    "Message.Tag",
    "Message.SerialNumber",
    "Message.Descriptor",
    "Message.Date",
    "Message.Time",
    "Message.Comments",
    "EchoCurve",
    "TitleSaveToFile",
    "SaveDlgExists",
    "SaveFailed",
    "PrintedTo",
};

inline constexpr std::array<std::string_view, 7> kEchoVarNameIds = {
    "VarName.EchoListMode",        "VarName.SerialNumber", "VarName.Tag",
    "VarName.Descriptor",          "VarName.UnitVariable", "VarName.Menu_EchoListMode_Helper",
    "VarName.EchoListMode_Helper",
};

inline constexpr std::array<std::string_view, 2> kEchoVarValueIds = {
    "VarValue.EchoListMode.Distance",
    "VarValue.EchoListMode.Level",
};

}  // namespace echo_curve_tests
