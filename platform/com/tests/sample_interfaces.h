// Interfaces shared by the sample server library and the tests that load it.
#pragma once

#include <string>

#include "platform/objects/unknown.h"

namespace SampleServer {

struct IReleaseListener : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A12}");
  virtual void OnReleased(const std::string& who) = 0;
};

// The default interface of the sample's Counter class: it names the class's identifier too.
struct ICounter : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A13}",
                       "{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A11}");
  virtual int Next() = 0;
  virtual void SetListener(IReleaseListener* listener) = 0;
  // Raises the error number with the server's source and description.
  virtual void Fail(int number) = 0;
};

struct INamed : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A14}");
  virtual std::string Name() = 0;
};

struct INamedEx : INamed {
  PLAT_INTERFACE(INamed, "{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A15}");
  virtual std::string FullName() = 0;
};

struct INotImplemented : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A16}");
};

}  // namespace SampleServer
