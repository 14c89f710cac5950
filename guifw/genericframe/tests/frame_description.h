// A GUI description of the frame's tests, read by the registered reader: two tab modules with
// nested menus, variables (one with a label that has variants, one with a generated identifier),
// a method and a module link, in English and German.
#pragma once

#include <string>

#include "interfaces/guifw/gui_xml_model.h"
#include "platform/com/classes.h"
#include "testing/gui_description_files.h"

namespace frame_testing {

inline const char* kFrameAreas = R"(
  <FUNCTION_ID ID="1"><MODULE MOD_REF="device"/><MODULE MOD_REF="diagnosis"/></FUNCTION_ID>
  <MODULE_DEC MOD_ID="device" MOD_INTEGRATION="TAB">
    <FEATURES><FEATURE NAME="InitialMenuExpandLevels" VALUE="3"/></FEATURES>
    <NAVIGATION_AREA>
      <MENU MENU_REF="setup" PARDIS_REF="pSetup"/>
      <MENU_DEC MENU_ID="setup">
        <MENU MENU_REF="basic"/>
        <VARIABLE_NAV VAR_REF="state" PARDIS_REF="pState"/>
        <METHOD_NAV MET_REF="reset" PARDIS_REF="pReset"/>
        <MODULE_NAV MOD_REF="diagnosis"/>
      </MENU_DEC>
      <MENU_DEC MENU_ID="basic">
        <VARIABLE_NAV VAR_REF="level" PARDIS_REF="pLevel"/>
        <VARIABLE_NAV VAR_REF="__12" PARDIS_REF="pLevel"/>
      </MENU_DEC>
    </NAVIGATION_AREA>
  </MODULE_DEC>
  <MODULE_DEC MOD_ID="diagnosis" MOD_INTEGRATION="TAB">
    <NAVIGATION_AREA>
      <MENU MENU_REF="status"/>
      <MENU_DEC MENU_ID="status"><VARIABLE_NAV VAR_REF="mode" PARDIS_REF="pMode"/></MENU_DEC>
    </NAVIGATION_AREA>
  </MODULE_DEC>
  <VAR_DEC VAR_ID="level"><DATATYPE STORAGE="DYNAMIC" SIZE_IN_BIT="32">DD_FLOAT</DATATYPE>
    <MODIFIER HANDLING="READWRITE"/></VAR_DEC>
  <VAR_DEC VAR_ID="__12"><DATATYPE STORAGE="DYNAMIC" SIZE_IN_BIT="32">DD_FLOAT</DATATYPE>
    <MODIFIER HANDLING="READONLY"/></VAR_DEC>
  <VAR_DEC VAR_ID="mode"><DATATYPE STORAGE="STATIC" SIZE_IN_BIT="8">DD_ENUM8</DATATYPE>
    <MODIFIER HANDLING="READWRITE"/><ENUM_ITEM VALUE="0" DDSTRING="Off"/>
    <ENUM_ITEM VALUE="1" DDSTRING="On"/></VAR_DEC>
  <VAR_DEC VAR_ID="state"><DATATYPE STORAGE="STATIC" SIZE_IN_BIT="64">DD_VISIBLE_STR</DATATYPE>
    <MODIFIER HANDLING="READONLY"/></VAR_DEC>
  <MET_DEC MET_ID="reset"/>
)";

inline const char* kFrameTexts = R"(
  <LANG ID="en" DEFAULT="1"><SCOPE ID="GLOBAL">
    <ID NAME="device"><LABEL>Device</LABEL></ID>
    <ID NAME="diagnosis"><LABEL>Diagnosis</LABEL></ID>
    <ID NAME="setup"><LABEL>Setup</LABEL></ID>
    <ID NAME="basic"><LABEL>Basic</LABEL></ID>
    <ID NAME="status"><LABEL>Status</LABEL></ID>
    <ID NAME="level"><LABEL>Level</LABEL></ID>
    <ID NAME="__12"><LABEL>Distance</LABEL></ID>
    <ID NAME="mode"><LABEL>Mode</LABEL></ID>
    <ID NAME="reset"><LABEL>Reset</LABEL></ID>
    <ID NAME="state"><LABEL DDSTRING="0">Stopped</LABEL><LABEL DDSTRING="1">Running</LABEL></ID>
  </SCOPE></LANG>
  <LANG ID="de"><SCOPE ID="GLOBAL">
    <ID NAME="device"><LABEL>Gerät</LABEL></ID>
    <ID NAME="diagnosis"><LABEL>Diagnose</LABEL></ID>
    <ID NAME="setup"><LABEL>Einstellung</LABEL></ID>
    <ID NAME="basic"><LABEL>Grundlagen</LABEL></ID>
    <ID NAME="status"><LABEL>Zustand</LABEL></ID>
    <ID NAME="level"><LABEL>Füllstand</LABEL></ID>
    <ID NAME="__12"><LABEL>Distanz</LABEL></ID>
    <ID NAME="mode"><LABEL>Betriebsart</LABEL></ID>
    <ID NAME="reset"><LABEL>Zurücksetzen</LABEL></ID>
    <ID NAME="state"><LABEL DDSTRING="0">Angehalten</LABEL><LABEL DDSTRING="1">Läuft</LABEL></ID>
  </SCOPE></LANG>
)";

// The texts without the line breaks and indents between their elements (the reader keeps them
// in the labels).
inline std::string compactTexts(std::string_view texts) {
  std::string out;
  bool between = false;
  for (const char c : texts) {
    if (c == '\n') between = true;
    if (between && (c == ' ' || c == '\n')) continue;
    between = false;
    out += c;
  }
  return out;
}

// Writes the description and its texts into the folder.
inline void writeFrameDescription(const testing_support::DescriptionFolder& files,
                                  const std::string& areas = kFrameAreas) {
  files.write("vadade.xml", testing_support::description(areas, "loose.xsd"));
  files.write("vadadeloc.xml",
              testing_support::localisation(compactTexts(kFrameTexts), "looseloc.xsd"));
}

}  // namespace frame_testing
