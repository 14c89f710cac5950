// What the simulation page's tests read of its names, command, switch state and bar graph, which
// the page itself never asks for.
#pragma once

#include <string>

#include "stdctrl/observe/src/simulation_page.h"

namespace VXRHCRVH__000Ctrl {

struct SimulationPageProbe {
  static const std::string& setPointName(const ctrlSimulation& p) { return p.setPointName_; }
  static const std::string& loopCurrentName(const ctrlSimulation& p) { return p.loopCurrentName_; }
  static const std::string& deviceStatusName(const ctrlSimulation& p) {
    return p.deviceStatusName_;
  }
  static VXRHartTypes::_CCommand* fixedCurrentCommand(const ctrlSimulation& p) {
    return p.fixedCurrent_.get();
  }
  static bool simulationOn(const ctrlSimulation& p) { return p.simulationOn_; }
  static bool outputFixed(const ctrlSimulation& p) { return p.outputFixed_; }
  static _ctrlBarGraph* barGraph(const ctrlSimulation& p) { return p.graph_.get(); }
};

}  // namespace VXRHCRVH__000Ctrl
