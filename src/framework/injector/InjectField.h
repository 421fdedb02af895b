#pragma once

namespace tamsel {

/// An object with injected fields. It lists its marked fields in InjectFields, one
/// `InjectService::Fill(_field)` per field; InjectService::BindFields calls it.
class IInjectable {
  public:
    virtual ~IInjectable() = default;
    virtual void InjectFields() = 0;
};

}  // namespace tamsel
