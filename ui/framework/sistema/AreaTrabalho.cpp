#include "ui/framework/sistema/AreaTrabalho.h"

#include <QGuiApplication>

// After Qt, whose names its macros would replace.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A window manager puts each window into a frame, and some put that into another.
constexpr int kNiveisDeMoldura = 3;

struct LiberaX {
    void operator()(void* bloco) const { XFree(bloco); }
};

// Windows of other programs may vanish at any moment, and Xlib's answer to that is to end the process.
class ErrosIgnorados {
public:
    explicit ErrosIgnorados(Display* servidor)
        : m_servidor(servidor), m_anterior(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    ~ErrosIgnorados() {
        XSync(m_servidor, False);
        XSetErrorHandler(m_anterior);
    }

private:
    Display* m_servidor;
    XErrorHandler m_anterior;
};

Display* GetServidor() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The first number of a property; 0 for a text that isn't empty; nothing when there is no such property.
std::optional<uint32_t> LePropriedade(Display* servidor, Window janela, const char* nome) {
    Atom tipo = None;
    int bits = 0;
    XID itens = 0;
    XID restantes = 0;
    unsigned char* dados = nullptr;
    if (XGetWindowProperty(servidor, janela, XInternAtom(servidor, nome, False), 0, 1, False, AnyPropertyType, &tipo,
                           &bits, &itens, &restantes, &dados) != Success)
        return {};
    const std::unique_ptr<unsigned char, LiberaX> dono(dados);
    if (itens == 0)
        return {};
    return bits == 32 ? static_cast<uint32_t>(*reinterpret_cast<const XID*>(dados)) : 0;
}

bool EhJanelaPrincipal(Display* servidor, Window janela, int32_t processo, bool mesmoOculta) {
    if (LePropriedade(servidor, janela, "_NET_WM_PID") != static_cast<uint32_t>(processo) ||
        LePropriedade(servidor, janela, "WM_TRANSIENT_FOR") ||
        !(LePropriedade(servidor, janela, "_NET_WM_NAME") || LePropriedade(servidor, janela, "WM_NAME")))
        return false;
    XWindowAttributes atributos{};
    return mesmoOculta || LePropriedade(servidor, janela, "WM_STATE") == uint32_t{IconicState} ||
           (XGetWindowAttributes(servidor, janela, &atributos) && atributos.map_state == IsViewable);
}

Window ProcuraJanela(Display* servidor, Window pai, int niveis, int32_t processo, bool mesmoOculta) {
    Window raiz = None;
    Window avo = None;
    Window* filhas = nullptr;
    unsigned quantidade = 0;
    if (niveis == 0 || !XQueryTree(servidor, pai, &raiz, &avo, &filhas, &quantidade))
        return None;
    const std::unique_ptr<Window, LiberaX> dono(filhas);
    for (const Window filha : std::span(filhas, quantidade)) {
        if (EhJanelaPrincipal(servidor, filha, processo, mesmoOculta))
            return filha;
        if (const Window neta = ProcuraJanela(servidor, filha, niveis - 1, processo, mesmoOculta))
            return neta;
    }
    return None;
}

}  // namespace

TravasTeclado GetTravasTeclado() {
    Display* const servidor = GetServidor();
    const auto acesa = [&](const char* nome) {
        Bool ligada = False;
        return servidor &&
               XkbGetNamedIndicator(servidor, XInternAtom(servidor, nome, False), nullptr, &ligada, nullptr, nullptr) &&
               ligada;
    };
    return {acesa("Caps Lock"), acesa("Num Lock"), acesa("Scroll Lock")};
}

bool TrazJanelaParaFrente(int32_t processo, bool mesmoOculta) {
    Display* const servidor = GetServidor();
    if (!servidor)
        return false;
    const ErrosIgnorados ignora(servidor);
    const Window raiz = DefaultRootWindow(servidor);
    const Window janela = ProcuraJanela(servidor, raiz, kNiveisDeMoldura, processo, mesmoOculta);
    if (!janela)
        return false;
    XMapRaised(servidor, janela);
    constexpr int kPedidoDoUsuario = 2;
    XEvent pedido{.xclient = {.type = ClientMessage,
                              .window = janela,
                              .message_type = XInternAtom(servidor, "_NET_ACTIVE_WINDOW", False),
                              .format = 32,
                              .data = {.l = {kPedidoDoUsuario}}}};
    XSendEvent(servidor, raiz, False, SubstructureRedirectMask | SubstructureNotifyMask, &pedido);
    return true;
}
