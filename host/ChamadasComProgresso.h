#pragma once

#include <optional>
#include <string>
#include <string_view>

class CCFFluxo;
class CCFObjetoHost;

// The calls of one stream, which tell their progress to the client and take its stop once it has asked for that
// (data/access/remote/ProgressoRemoto.h). The work of a call reaches it through ProgressoDaThread, on the thread that
// serves the stream, which is the only one to write on it while a call runs. Progress of one step goes at most every
// tenth of a second, and that of a new step at once; a client that has gone, or that answers out of turn, stops the
// work, and so does one that has not answered within the setting EsperaProgresso: its reply then waits for that late
// answer, or for the stream's end.
class CCFChamadasComProgresso {
public:
    explicit CCFChamadasComProgresso(CCFFluxo& fluxo) : m_fluxo(fluxo) {}

    // The reply to a request. None for an answer to a progress message that comes when no call runs: it stops nothing.
    std::optional<std::string> Atende(CCFObjetoHost& objeto, std::string_view pedido);

private:
    CCFFluxo& m_fluxo;
    bool m_comProgresso = false;
};
