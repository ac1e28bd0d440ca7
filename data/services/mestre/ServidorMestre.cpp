#include "data/services/mestre/ServidorMestre.h"

#include "base/settings/Paths.h"
#include "data/files/ArquivoVersao.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/files/MsgArquivos.h"
#include "data/files/Tabelas.h"
#include "data/files/conversion/CFConversaoFacade.h"
#include "data/services/mestre/AtalhosPadrao.h"
#include "data/services/mestre/MsgMestre.h"
#include "platform/FileSystem.h"
#include "rules/CFImpressoras.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"

HRESULT CServidorMestre::OnInicializa() {
    CF_RETORNA_SE_FALHA(CServidor::OnInicializa());
    if (GetBaseLocal())
        return S_OK;
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    if (!tabela.ExisteArquivo())
        return Falha(Msg::ArquivoMestreAusente);
    return InicializarArquivoAtalhos(tabela);
}

HRESULT CServidorMestre::LeVersao(const _REG_CF_INICIALIZAPS& inicializa, _REG_CF_INF_VERSAOPS* informacao) {
    CCFArqBufferMestre tabela;
    tabela.SetLocal(GetBaseLocal());
    CF_RETORNA_SE_FALHA(
        tabela.Inicializa(VeCampo(inicializa.szEmpresa), inicializa.lUsuario, inicializa.lNumeroSessao));
    if (!GetBaseLocal() && !tabela.ExisteArquivo(tabela.versao))
        CF_RETORNA_SE_FALHA(InicializarArquivoVersao(tabela));
    return ConsultaVersao(inicializa, informacao);
}

HRESULT CServidorMestre::FazConversao(const _REG_CF_INICIALIZAPS& inicializa) {
    // The locks of the run are released when it ends, whatever its result.
    CCFConversaoFacade conversao;
    conversao.SetLocal(GetBaseLocal());
    conversao.SetAtalhosPadrao(GetAtalhosPadrao());
    CF_RETORNA_SE_FALHA(
        conversao.Inicializa(VeCampo(inicializa.szEmpresa), inicializa.lUsuario, inicializa.lNumeroSessao));
    return conversao.FazConversao();
}

HRESULT CServidorMestre::InicializarArquivoVersao(CCFArqBufferMestre& tabela) const {
    CF_RETORNA_SE_FALHA(tabela.Marcar(CF_MARCA_MESTRE, "CServidorMestre::InicializarArquivoVersao"));
    CF_RETORNA_SE_FALHA(CriaArquivoVersao(tabela));
    return tabela.Conclui();
}

HRESULT CServidorMestre::LeVersaoSistema(_REG_CF_VERSAOPS* versao) {
    // A caller that hands in the record of an earlier read gets none of it back, on failure either.
    *versao = {};
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaLer(tabela));
    REG_CF_VERSAO reg;
    CF_RETORNA_SE_FALHA(tabela.versao.LeRegistroZero(reg));

    // The two records begin with the same fields, at the same offsets.
    constexpr size_t kBytes = offsetof(REG_CF_VERSAO, cFiller);
    static_assert(kBytes == offsetof(_REG_CF_VERSAOPS, cFiller));
    std::memcpy(versao, &reg, kBytes);
    return S_OK;
}

HRESULT CServidorMestre::GetMestre(std::string_view empresa, _REG_CF_MESTRE_GENERICOPS*) {
    CCFArqBufferMestre tabela;
    tabela.SetLocal(GetBaseLocal());
    CF_RETORNA_SE_FALHA(tabela.Inicializa(empresa, GetUsuario(), GetNumeroSessao()));
    return tabela.AbreArquivo(tabela.mestre, ModoArquivo::Leitura, Criacao::Nunca);
}

HRESULT CServidorMestre::BuscaListaArquivos(std::string_view numeroSerial, uint32_t cadastros,
                                            _REG_CF_LISTA_TRANSF_REP_ARQPS* lista) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFControleArqReplicacao replicacao;
    CF_RETORNA_SE_FALHA(replicacao.Inicializa(GetDadosInicializa()));
    // The copies that the services make as they change their files follow them, also where the process that changed
    // them ended before it made them.
    CF_RETORNA_SE_FALHA(PublicaCopias(cadastros));
    std::vector<std::string> candidatos;
    CF_RETORNA_SE_FALHA(replicacao.GetArrayArquivos(cadastros, candidatos));
    for (std::string& arquivo : candidatos)
        arquivo = AlteraExtensao(arquivo, CCFControleArqReplicacao::GetExtencaoCompressao());

    using namespace Catalogo;
    CCFArquivos arquivos;
    CF_RETORNA_SE_FALHA(arquivos.Inicializa(GetDadosInicializa()));
    for (const auto& arquivo : std::initializer_list<DescricaoArquivo>{Mestre, Atalho, MestreFilial, LimiteDesconto,
                                                                       Versao, UsuarioPermissao})
        candidatos.push_back(arquivos.GetArq(arquivo, GetBaseLocal()));
    // The categories come with the products. They have no compressed copy, yet the replica's look-ups and its check
    // read them as the server's do.
    if (cadastros & FlagCadastro::ProdutosServicos)
        candidatos.push_back(arquivos.GetArq(Catalogo::Categoria, GetBaseLocal()));

    _REG_CF_CTRL_EMISSOR_ECFPS ultima{};
    CF_RETORNA_SE_FALHA(LeControleECF(numeroSerial, &ultima));
    if (const uint32_t dia = ultima.ulDataMovimentacao; dia != 0) {
        candidatos.push_back(arquivos.GetArqControleECF(GetBaseLocal()));
        candidatos.push_back(CCFArquivos::MontaArquivoDMA(arquivos.GetArqControleCOO(GetBaseLocal()), dia));
        for (const std::string& raiz : arquivos.GetListaArqCupom(GetBaseLocal()))
            candidatos.push_back(CCFArquivos::MontaArquivoDMA(raiz, dia));
    }

    std::erase_if(candidatos, std::not_fn(platform::FileExists));
    auto* nome = AlocaLista(*lista, &_REG_CF_LISTA_TRANSF_REP_ARQPS::pLista, candidatos.size()).data();
    for (const std::string& arquivo : candidatos)
        GravaCampo(nome++->szNomeArquivo, ExtraiNomeArquivo(arquivo));
    return S_OK;
}

HRESULT CServidorMestre::BuscaListaArquivosRDZFISCO(uint32_t situacao, _REG_CF_TRANSF_REP_ARQPS* pasta,
                                                    _REG_CF_LISTA_TRANSF_REP_ARQPS* lista) {
    // An unknown situation, or a failure, names no folder and no file of an earlier call.
    *pasta = {};
    *lista = {};
    using enum CCFGeradorXMLReducaoZFisco::SituacaoXML;
    constexpr std::array kSituacoes{Gerado, Assinado, Enviado};
    CCFGeradorXMLReducaoZFisco gerador;
    CF_RETORNA_SE_FALHA(gerador.Inicializa(GetDadosInicializa()));
    const std::string diretorio =
        situacao < kSituacoes.size() ? gerador.GetDiretorioSituacao(kSituacoes[situacao]) : "";
    if (diretorio.empty())
        return S_OK;
    GravaCampo(pasta->szNomeArquivo, diretorio);
    std::vector<std::string> nomes;
    if (!platform::Attempt([&] { nomes = platform::ListFiles(diretorio, "*.XML"); }))
        return Falha(Msg::ErroDeArquivo);
    _REG_CF_TRANSF_REP_ARQPS* arquivo =
        AlocaLista(*lista, &_REG_CF_LISTA_TRANSF_REP_ARQPS::pLista, nomes.size()).data();
    for (const std::string& nome : nomes)
        GravaCampo(arquivo++->szNomeArquivo, nome);
    return S_OK;
}

HRESULT CServidorMestre::BuscaImpressoras(_REG_CF_LISTA_IMPRESSORAPS* lista) {
    CCFArray<CCFDadosImpressora> impressoras;
    CCFImpressoras::GetImpressoras(&impressoras);
    auto* destino = AlocaLista(*lista, &_REG_CF_LISTA_IMPRESSORAPS::pLista, impressoras.size()).data();
    for (const CCFDadosImpressora& impressora : impressoras)
        impressora.CopiarPara(destino++);
    return S_OK;
}

HRESULT CServidorMestre::FuncaoGenerica(uint32_t, const _REG_CF_FUNCAO_GENERICAPS&, _REG_CF_FUNCAO_GENERICAPS*) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    return E_NOTIMPL;
}
