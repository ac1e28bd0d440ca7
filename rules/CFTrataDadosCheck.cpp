#include "rules/CFTrataDadosCheck.h"

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "base/text/Descricoes.h"
#include "base/text/Formata.h"
#include "data/access/CFBufferDados.h"
#include "platform/FileSystem.h"
#include "rules/MsgCheck.h"

namespace {

// The entry of the check's screen that a refusal points at.
constexpr uint16_t kCampoFamilias = 1;

}  // namespace

bool CCFTrataDadosCheck::ValidaFitro(const _REG_CF_FILTRO_CHECKPS& filtro) {
    LimpaErro();
    const bool escolheu = filtro.ucMestre != 0 || filtro.ucConexaoTalvo != 0 || filtro.ucCupom != 0 ||
                          filtro.ucIntegracao != 0 || filtro.ucMapaResumo != 0 || filtro.ucPVDAV != 0 ||
                          filtro.ucReplicado != 0;
    return escolheu || Recusa(Msg::VerificacaoSemArquivos, kCampoFamilias);
}

HRESULT CCFTrataDadosCheck::ExecutaCheck(const _REG_CF_FILTRO_CHECKPS& filtro) {
    CCFArray<CCFDadosTipoMensagem> mensagens;
    const HRESULT hr = GetConexoes()->ExecutaCheck(filtro, &mensagens);
    m_mensagens = std::move(mensagens);
    m_exibidas.RemoveAll();
    return hr;
}

void CCFTrataDadosCheck::SetExibicao(uint16_t opcoes) {
    m_exibidas.RemoveAll();
    for (int64_t i = 0; i < m_mensagens.GetSize(); ++i) {
        const uint8_t tipo = m_mensagens[i].GetTipoMensagem();
        const bool exibe = (tipo == TipoMensagem::Aviso && (opcoes & ExibicaoCheck::Avisos) != 0) ||
                           (tipo == TipoMensagem::Erro && (opcoes & ExibicaoCheck::Erros) != 0) ||
                           tipo == TipoMensagem::Informacao || tipo == TipoMensagem::Cabecalho;
        if (exibe)
            m_exibidas.Adiciona(i);
    }
}

bool CCFTrataDadosCheck::Gravar(std::string* caminho) {
    const CCFDataEx agora = CCFDataEx::Agora();
    const std::string nome = Formata("%s_%s%s.txt", "ZQECF_CHECK", agora.GetData(""), agora.GetHora(""));
    const std::string path = PathDentroDe(GetPathArquivosEletronicos(GetEmpresa()), nome);
    if (path.empty())
        return false;
    std::string texto;
    for (const CCFDadosTipoMensagem& mensagem : m_mensagens)
        texto +=
            GetDescricaoTipoMensagem(mensagem.GetTipoMensagem(), /*abreviada=*/true) + mensagem.GetMensagem() + "\r\n";
    try {
        platform::CreateFolders(platform::ParentFolder(path));
        platform::ReplaceFile(path, texto);
    } catch (const platform::FileError&) {
        return false;
    }
    *caminho = path;
    return true;
}
