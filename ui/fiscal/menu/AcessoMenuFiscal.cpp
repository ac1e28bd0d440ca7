#include "ui/fiscal/menu/AcessoMenuFiscal.h"

#include "data/access/CFBufferDados.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int32_t kComponenteMenuFiscal = 1151;

}  // namespace

bool ExibeUltimoErro(CCFBaseParaRotinas& rotina) {
    const CCFDadosErro& erro = *rotina.GetConexoes()->GetUltimoErro();
    if (erro.GetCodigoErro() != 0)
        ExibeMensagem(erro.GetCodigoErro(), kCaixaAviso);
    else if (Failed(erro.GetHr()))
        ExibeMensagemErro(erro);
    return false;
}

std::unique_ptr<CCFAcessoECF> InstanciaAcessoECF(CCFBaseParaRotinas& tela, bool somenteSerial, int32_t local) {
    const CCFCursorEspera espera;
    auto acesso = std::make_unique<CCFAcessoECF>();
    acesso->SetConexoes(tela.GetConexoes());
    if (const HRESULT hr = acesso->Inicializa(tela.GetEmpresa(), tela.GetUsuario(), tela.GetNumeroSessao()); Failed(hr))
        ErroFatal(hr, local, kComponenteMenuFiscal);
    if (!acesso->InicializaAcesso(somenteSerial, true)) {
        ExibeMensagem(Msg::ImpressoraFiscalNaoConectada, kCaixaAviso);
        return nullptr;
    }
    if (!somenteSerial && !acesso->AplicarConsistenciasUtilizacao(false)) {
        ExibeUltimoErro(*acesso);
        return nullptr;
    }
    return acesso;
}
