// What the tests of the label link and of the display rows read of a link's text and of its link
// window's help texts, font, cursor, sizing, visited state and user interaction, which the link
// itself never hands out.
#pragma once

#include <cstdint>
#include <string>

#include "guifw/base/label_link.h"

namespace GuiFrameworkBase {

struct LabelLinkProbe {
  // The text the row last set.
  static const std::string& text(const CLabelLink& l) { return l.m_strText; }

  static const std::string& GetParameters(const CHyperLinkWnd& w) { return w.m_strParameters; }
  static std::uint32_t GetFont(const CHyperLinkWnd& w) { return w.m_hFont; }
  static plat::HCURSOR GetCursor(const CHyperLinkWnd& w) { return w.m_hCursor; }
  static bool GetAutoSize(const CHyperLinkWnd& w) { return w.m_bAutoSize; }
  static bool GetVisited(const CHyperLinkWnd& w) { return w.m_bVisited; }
  static SdkTypeCatalog::ISDKUserInteraction* GetUserInteraction(const CHyperLinkWnd& w) {
    return w.m_userInteraction.get();
  }
};

}  // namespace GuiFrameworkBase
