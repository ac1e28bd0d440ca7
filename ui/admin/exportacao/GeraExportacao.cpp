#include "ui/admin/exportacao/GeraExportacao.h"

#include <array>

#include "data/access/CFBufferDados.h"
#include "fiscal/paf/MsgPAF.h"
#include "ui/admin/exportacao/MsgExportacao.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

// Every part of the definition, also those that a later layout may add.
constexpr uint16_t kLeituraTudo = 0xFFFF;

}  // namespace

bool GeraExportacao(CCFDialogEx& dialogo, CCFGeradorArquivoExportacaoBase& gerador, uint32_t ponteiro,
                    const CCFGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE& parametros, int32_t local,
                    std::string_view fonte) {
    const CCFCursorEspera espera;
    CCFBufferDados& conexao = *dialogo.GetConexoes();
    const std::array ponteiros{ponteiro};
    CCFArray<CCFDadosExportacao> lista;
    const HRESULT hr = conexao.LePonteirosExportacao(ponteiros, &lista, kLeituraTudo);
    if (Failed(hr) || lista.IsEmpty()) {
        // A refused read answers success and leaves its reason as a warning; a definition that is not there (a
        // position past the table, or one since removed) is the caller's mistake. Neither is a reason to end the
        // program: the dialog stays open.
        if (conexao.GetUltimoErro()->GetCodigoErro() != 0)
            ExibeMensagemErroComoAviso(*conexao.GetUltimoErro());
        else
            ExibeMensagem(Msg::ExportacaoNaoEncontrada, kCaixaAviso);
        return false;
    }
    gerador.SetConexoes(&conexao);
    // Only a generator that can't be started is fatal. A file that is refused or can't be written or read, as on a full
    // disk or a damaged data file, is told by its cause, and the dialog stays for another try.
    if (const HRESULT hr = gerador.Inicializa(dialogo.GetEmpresa(), dialogo.GetUsuario(), dialogo.GetNumeroSessao());
        Failed(hr))
        ErroFatal(hr, local, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()), fonte,
                  std::source_location::current());
    conexao.GetUltimoErro()->Limpar();
    if (gerador.GerarArquivo(&parametros, &lista.GetAt(0))) {
        ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, gerador.GetNomeArquivo());
        gerador.Finaliza();
        return true;
    }
    gerador.Finaliza();
    const CCFDadosErro erro = *conexao.GetUltimoErro();
    if (erro.GetCodigoErro() == 0 && erro.GetMensagemErro().empty() && Succeeded(erro.GetHr()))
        ExibeMensagem(Msg::ArquivoEletronicoNaoGravado, kCaixaAviso);
    else
        ExibeMensagemErroComoAviso(erro);
    return false;
}
