// The observer link of a variable's value extended by its write path: the variable is written
// as an element of a DD menu object through the SDK manager's DD processing, in three steps
// that bracket the user's work with the value (enter the element, execute the new value, exit
// the element). The link waits for nothing and examines no result of the manager's: the
// status object handed to ExecuteMenuObject hears how the write ends.
//
// - Results: 0 when the SDK call was made (or the pointer is held), 1 when a precondition was
//   missing and nothing was called.
// - SetDDProcessing and SetDDMenuID take the interface of the object handed (the binding rule
//   of target_binding.h): an object without it leaves none; any other failure of the question
//   leaves none and is raised.
// - The element state belongs to the link, not to a slot: writes are made only while entered.
//   DetachAll exits first (slot 0's ids, then slot 1's while still entered), lets the menu ids
//   go, detaches the observations and lets the DD processing go.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/sdk_observer_link.h"

namespace GuiFrameworkBase {

class CSdkVariableLink : public CSdkObserverLink {
 public:
  explicit CSdkVariableLink(LibraryShare& share);
  ~CSdkVariableLink() override;

  HRESULT SetDDProcessing(plat::Unknown* object);
  // A slot other than 0 and 1 answers 1 and changes nothing; a null text gives an empty one.
  HRESULT SetDDMenuID(plat::Unknown* menu, std::string_view menuId, std::int32_t slot);
  HRESULT EnterMenuObject(std::int32_t slot);
  HRESULT ExitMenuObject(std::int32_t slot);
  // Writes a copy of the value while an element is entered.
  virtual HRESULT ExecuteMenuObject(plat::Variant& value, std::int32_t slot, plat::Unknown* status);
  HRESULT DetachAll() override;

  const std::string& menuIdText() const { return m_strMenuId; }

  // The parameter's texts from the GUI description (filled by the parameter information).
  std::string m_strValue;
  std::string m_strLabel;
  std::string m_strTooltip;
  std::string m_strHelpTopic;
  std::string m_strHelpRef;
  std::uint8_t m_bConditionalLabel = 0;

 private:
  friend struct VariableLinkProbe;

  // Whether the DD processing and the slot's object id and menu id are there.
  bool canProcess(std::int32_t slot) const;
  HRESULT stepElement(std::int32_t slot, bool enter);

  std::string m_strMenuId;
  plat::ComPtr<SdkTypeCatalog::ISDKDDProcessing> processing_;
  plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> menuIds_[2];
  std::uint8_t entered_ = 0;
};

}  // namespace GuiFrameworkBase
