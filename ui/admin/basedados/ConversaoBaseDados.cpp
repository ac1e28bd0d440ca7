#include "ui/admin/basedados/ConversaoBaseDados.h"

#include "base/text/Mensagens.h"
#include "data/access/CFAcesso.h"
#include "data/files/CFArqBase.h"
#include "data/files/MsgArquivos.h"
#include "data/records/CFDadosErro.h"
#include "data/records/mestre/CFDadosInfVersao.h"
#include "ui/admin/basedados/CFProgressoConversaoDlg.h"
#include "ui/admin/basedados/MsgBaseDados.h"

namespace {

// The message of a failure: the one that the service named, or the one that its result carries.
NumeroMensagem CodigoDaFalha(CCFAcesso& acesso) {
    const CCFDadosErro& erro = *acesso.GetUltimoErro();
    if (erro.GetCodigoErro() != 0)
        return static_cast<NumeroMensagem>(erro.GetCodigoErro());
    const auto hr = static_cast<uint32_t>(erro.GetHr());
    return (hr & 0xFFFF0000u) == 0x80040000u ? hr & 0xFFFFu : 0;
}

// With the file that the failure met, which the user must restore or free.
void ExibeFalha(CCFAcesso& acesso) {
    if (const NumeroMensagem numero = CodigoDaFalha(acesso); numero != 0)
        ExibeMensagemTexto(kCaixaErro, ComArquivo(acesso.GetUltimoErro()->GetArquivoErro(), LeTextoMensagem(numero)));
}

}  // namespace

bool VerificaConversaoBaseDados(CCFAcesso& acesso, const CCFDadosInicializa& inicializa) {
    CCFDadosInfVersao versao;
    if (const HRESULT hr = acesso.LeVersao(inicializa, &versao); Failed(hr)) {
        if (hr == Falha(Msg::VersaoIncompativel))
            ExibeMensagem(Msg::DadosDeVersaoMaisNova, kCaixaErro);
        else
            ExibeFalha(acesso);
        return false;
    }
    if (!versao.GetNecessitaConversao())
        return true;
    if (ExibeMensagem(Msg::PerguntaConverterDados, kCaixaPergunta) != Resposta::Sim) {
        ExibeMensagem(Msg::ConversaoNaoFeita, kCaixaAviso);
        return false;
    }
    HRESULT hr;
    {
        const CCFProgressoConversaoDlg aviso;
        hr = acesso.FazConversao(inicializa);
    }
    if (Failed(hr)) {
        // A conversion that stopped is no fault of the program: the files stay whole, and the next start tries again.
        ExibeFalha(acesso);
        ExibeMensagem(Msg::ConversaoNaoFeita, kCaixaAviso);
        return false;
    }
    return true;
}
