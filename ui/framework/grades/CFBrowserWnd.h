#pragma once

#include "ui/framework/grades/CFGrid.h"

// A grid whose owner knows a row by the index of its record.
class CCFBrowserWnd : public CCFGrid {
protected:
    int32_t GetIDLinha(uint32_t linha) const override { return static_cast<int32_t>(linha) - 1; }
};

// The grid that fills a main window. Here a fixed column also stays in its place.
class CCFBrowserView : public CCFBrowserWnd {
public:
    CCFBrowserView();

private:
    void OnColunaMovida(int de, int para);

    bool m_desfazendo = false;
};
