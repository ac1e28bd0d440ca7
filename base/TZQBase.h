#pragma once

// Root of the components and of the data objects.
class TZQBase {
public:
    virtual ~TZQBase();

protected:
    TZQBase() = default;
    TZQBase(const TZQBase&) = default;
    TZQBase& operator=(const TZQBase&) = default;
};

// Root of every data object.
class TZQBaseObject : public TZQBase {};
