// The simulated PXSCALE. It keeps its settings in the section "Balanca" of the settings file, and refuses to open a
// scale that is not configured or whose port the machine does not have.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/settings/ArquivoIni.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/text/Texto.h"
#include "platform/File.h"
#include "sim/scale/State.h"
#include "ui/devices/balanca/BibliotecaBalanca.h"
#include "ui/devices/balanca/MsgBalanca.h"

extern "C" [[gnu::visibility("default")]] FuncaoCriaConexaoBalanca PXSCALE_CriaConexao;
extern "C" [[gnu::visibility("default")]] FuncaoNomeBalanca PXSCALE_NomeBalanca;

namespace {

constexpr char kPrefixoPorta[] = "COM";
constexpr char kComunicacaoSerial[] = "0";
constexpr int32_t kNaoEscolhido = -1;

int32_t LeInteiro(IndiceIni indice, int32_t padrao) {
    const std::string texto = GetValorIni(indice);
    return texto.empty() ? padrao : InteiroInicial(texto);
}

REG_PXSCALE_CONFIGURACOES LeConfiguracoes() {
    REG_PXSCALE_CONFIGURACOES configuracoes{};
    configuracoes.ulModelo = static_cast<uint32_t>(LeInteiro(IndiceIni::BalancaModelo, 0));
    configuracoes.ulBitsPorSegundo = static_cast<uint32_t>(LeInteiro(IndiceIni::BalancaBitsPorSegundo, 0));
    configuracoes.usBitsDeDados = static_cast<uint16_t>(LeInteiro(IndiceIni::BalancaBitsDeDados, 0));
    configuracoes.sParidade = static_cast<int16_t>(LeInteiro(IndiceIni::BalancaParidade, kNaoEscolhido));
    configuracoes.sBitsDeParada = static_cast<int16_t>(LeInteiro(IndiceIni::BalancaBitsDeParada, kNaoEscolhido));
    configuracoes.usTimeout = static_cast<uint16_t>(LeInteiro(IndiceIni::BalancaTimeout, 0));
    const std::string porta = GetValorIni(IndiceIni::BalancaPorta);
    if (porta.starts_with(kPrefixoPorta))
        configuracoes.ucPorta = static_cast<uint8_t>(std::clamp(InteiroInicial(porta.substr(3)), 0, 255));
    configuracoes.ucUtiliza = configuracoes.ulModelo != 0 ? 1 : 0;
    return configuracoes;
}

bool GravaConfiguracoes(const REG_PXSCALE_CONFIGURACOES& c) {
    const std::string porta = c.ucPorta != 0 ? kPrefixoPorta + std::to_string(c.ucPorta) : std::string();
    return SetValorIniInteiro(IndiceIni::BalancaModelo, c.ulModelo) &&
           SetValorIniInteiro(IndiceIni::BalancaBitsPorSegundo, c.ulBitsPorSegundo) &&
           SetValorIniInteiro(IndiceIni::BalancaBitsDeDados, c.usBitsDeDados) &&
           SetValorIniInteiro(IndiceIni::BalancaParidade, c.sParidade) &&
           SetValorIniInteiro(IndiceIni::BalancaBitsDeParada, c.sBitsDeParada) &&
           SetValorIniInteiro(IndiceIni::BalancaTimeout, c.usTimeout) &&
           SetValorIni(IndiceIni::BalancaTipoComunicacao, kComunicacaoSerial) &&
           SetValorIni(IndiceIni::BalancaPorta, porta);
}

bool PortaExiste(uint8_t numero) {
    std::vector<std::string> portas;
    CCFAcessoRegistry::GetPortasCOM(portas);
    return std::ranges::find(portas, kPrefixoPorta + std::to_string(numero)) != portas.end();
}

class Balanca final : public IConexaoBalanca {
public:
    bool InstanciaBalanca() override {
        const REG_PXSCALE_CONFIGURACOES configuracoes = LeConfiguracoes();
        if (configuracoes.ucUtiliza != 1)
            return Falha(Msg::BalancaSemModelo);
        if (!PortaExiste(configuracoes.ucPorta))
            return Falha(Msg::BalancaPortaInexistente);
        return Tenta([&] {
            if (sim::scale::Load().faults.off)
                return Falha(Msg::BalancaNaoResponde);
            aberta_ = true;
            return true;
        });
    }

    bool LiberaBalanca() override {
        return Tenta([&] {
            if (aberta_ && sim::scale::Load().faults.releaseRefused)
                return Falha(Msg::BalancaNaoLiberada);
            aberta_ = false;
            return true;
        });
    }

    bool FazLeitura(REG_PXSCALE_LEITURA* leitura) override {
        if (!aberta_)
            return Falha(Msg::BalancaFechada);
        return Tenta([&] {
            const sim::scale::State state = sim::scale::Load();
            if (state.faults.off || state.faults.readFails)
                return Falha(Msg::BalancaNaoResponde);
            *leitura = {};
            leitura->vValor = state.value;
            leitura->ucTipoValor = state.priced ? kLeituraEmValor : 0;
            return true;
        });
    }

    bool GetConfiguracoes(REG_PXSCALE_CONFIGURACOES* configuracoes) override {
        *configuracoes = LeConfiguracoes();
        return true;
    }

    bool SetConfiguracoes(const REG_PXSCALE_CONFIGURACOES* configuracoes) override {
        return GravaConfiguracoes(*configuracoes) || Falha(Msg::BalancaConfiguracaoNaoGravada);
    }

    uint32_t GetCodigoUltimoErro() override { return erro_; }

    void Release() override { std::unique_ptr<Balanca> self(this); }

private:
    bool Falha(uint32_t erro) {
        erro_ = erro;
        return false;
    }

    // The state file is the scale's hardware: when it cannot be read, the scale does not answer.
    template <class Acao>
    bool Tenta(Acao acao) {
        try {
            return acao();
        } catch (const platform::FileError&) {
            return Falha(Msg::BalancaNaoResponde);
        }
    }

    uint32_t erro_ = 0;
    bool aberta_ = false;
};

}  // namespace

IConexaoBalanca* PXSCALE_CriaConexao() {
    return std::make_unique<Balanca>().release();
}

bool PXSCALE_NomeBalanca(uint32_t modelo, char* nome, uint32_t tamanho) {
    const char* texto = modelo == static_cast<uint32_t>(EModeloBalanca::Protocolo1)   ? "Protocolo P1"
                        : modelo == static_cast<uint32_t>(EModeloBalanca::Protocolo2) ? "Protocolo P2"
                                                                                      : nullptr;
    if (texto == nullptr || tamanho == 0)
        return false;
    std::strncpy(nome, texto, tamanho - 1);
    nome[tamanho - 1] = '\0';
    return true;
}
