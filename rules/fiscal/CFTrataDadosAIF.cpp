/*
 * Checks the filter of a tax data refresh, has the refresh run through the connection and writes
 * the returned messages to a log file. Each refusal names the screen entry to correct. The caller
 * is expected to validate before ExecutaAIF, which does not check the filter itself.
 */
#include "rules/fiscal/CFTrataDadosAIF.h"

#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "base/text/Descricoes.h"
#include "base/text/Formata.h"
#include "data/access/CFBufferDados.h"
#include "platform/FileSystem.h"
#include "rules/fiscal/MsgInfoFiscal.h"

bool CCFTrataDadosAIF::ValidaFitro(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro, bool exigeProdutos) {
    // Equal dates pass, so a single day is a valid period. Only the first problem found is
    // reported.
    if (filtro.ulPeriodoInicial > filtro.ulPeriodoFinal)
        return Recusa(Msg::PeriodoInvertido, CampoTelaAIF::Periodo);
    if (exigeProdutos && filtro.ulQtdeProdutoServico == 0)
        return Recusa(Msg::AtualizacaoFiscalSemProdutos, CampoTelaAIF::Produtos);
    return filtro.usFlagsAtualizacao != 0 || Recusa(Msg::AtualizacaoFiscalSemInformacoes, CampoTelaAIF::Informacoes);
}

bool CCFTrataDadosAIF::ValidaProdutoServico(uint32_t produto, const CCFArray<uint32_t>& lista) {
    return std::ranges::find(lista, produto) == lista.end();
}

bool CCFTrataDadosAIF::ExecutaAIF(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro, std::string* arquivoLog) {
    CCFArray<CCFDadosTipoMensagem> mensagens;
    // The log is written only if the refresh succeeded.
    return Succeeded(ComRecusa(GetConexoes()->ExecutaAtualizaInfoFiscal(filtro, &mensagens))) &&
           GravaLog(mensagens, arquivoLog);
}

bool CCFTrataDadosAIF::GravaLog(const CCFArray<CCFDadosTipoMensagem>& mensagens, std::string* arquivoLog) {
    if (mensagens.IsEmpty()) {
        Recusa(Msg::NenhumaInfoFiscalAtualizada, CampoTelaAIF::Nenhum);
        // Recusa has to come first, since this changes the type of the error it has just recorded.
        Erro()->SetTipoErro(TipoErro::Informacao);
        return false;
    }
    std::string texto;
    for (const CCFDadosTipoMensagem& mensagem : mensagens)
        texto += GetDescricaoTipoMensagem(mensagem.GetTipoMensagem(), /*abreviada=*/false) + mensagem.GetMensagem();

    // Read once, so that the date and the time in the name belong to the same moment.
    const CCFDataEx agora = CCFDataEx::Agora();
    const std::string path = PathDentroDe(GetPathArquivosEletronicos(GetEmpresa()),
                                          Formata("LOG_AIF_%d_%d.txt", agora.GetData(), agora.GetHora()));
    if (path.empty())
        return Recusa(Msg::LogAtualizacaoFiscalNaoGravado, CampoTelaAIF::Nenhum);
    try {
        platform::CreateFolders(platform::ParentFolder(path));
        platform::ReplaceFile(path, texto);
    } catch (const platform::FileError&) {
        return Recusa(Msg::LogAtualizacaoFiscalNaoGravado, CampoTelaAIF::Nenhum);
    }
    *arquivoLog = path;
    // The caller's path is set only after the file is written; on a refusal it keeps its old
    // value.
    return true;
}
