#include "data/files/conversion/CFConversaoFacade.h"

#include "base/settings/Paths.h"
#include "data/files/ArquivoVersao.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/files/MsgArquivos.h"
#include "data/files/Tabelas.h"
#include "data/files/conversion/CFExpurgaDependenciasMestreFilial.h"
#include "data/files/conversion/PassosConversao.h"
#include "data/records/mestre/CFDadosInfVersao.h"
#include "platform/FileSystem.h"

namespace {

// In the data root while a run has not ended.
constexpr std::string_view kArquivoConversaoPendente = "ZQCONVER.PEN";

// In the order of the run.
const FamiliaConversao* const kFamilias[] = {&kConversaoMestre, &kConversaoConexaoTalvo, &kConversaoCupomFiscal,
                                             &kConversaoPVDAV, &kConversaoMapaResumo};

const PassoConversao* BuscaPasso(uint16_t familia, uint16_t versao) {
    for (const FamiliaConversao* conversao : kFamilias) {
        if (static_cast<uint16_t>(conversao->familia) != familia)
            continue;
        for (const PassoConversao& passo : conversao->passos) {
            if (passo.usVersao == versao)
                return &passo;
        }
    }
    return nullptr;
}

}  // namespace

HRESULT ConcluiPasso(CCFConversaoBase& conversao, uint16_t familia, const PassoConversao* passo) {
    CF_RETORNA_SE_FALHA(conversao.CopiaArquivosConvertidos());
    if (passo != nullptr && passo->conclui != nullptr)
        CF_RETORNA_SE_FALHA(passo->conclui(conversao));
    if (passo != nullptr)
        CF_RETORNA_SE_FALHA(conversao.GravaVersao(FamiliaVersao{familia}, passo->usVersao));
    CF_RETORNA_SE_FALHA(conversao.DesmarcaTrabalho());
    return conversao.LimpaTrabalho();
}

CCFConversaoFacade::~CCFConversaoFacade() {
    Finaliza();
    m_marcas.clear();
}

HRESULT CCFConversaoFacade::LeVersao(_REG_CF_INF_VERSAOPS& informacao) {
    informacao = {};
    CCFArqBufferMestre tabela(*this, m_local);
    REG_CF_VERSAO versao;
    CF_RETORNA_SE_FALHA(LeArquivoVersao(tabela, versao));
    informacao.usVersaoBaseDados = versao.usVersaoECF;

    const SituacaoVersao situacao = ComparaVersao(versao);
    if (situacao == SituacaoVersao::MaisNova)
        return RecusaVersaoMaisNova(tabela);
    REG_CF_TRABALHO_CONCLUIDO marca;
    const bool pendente = LeTrabalhoConcluido(tabela.GetArquivos().GetDiretorio(m_local, true), marca) ||
                          platform::FileExists(GetArquivoPendente(tabela.GetArquivos()));
    informacao.ucNecessitaConversao = situacao == SituacaoVersao::Antiga || pendente;
    if (informacao.ucNecessitaConversao || versao.usVersaoECF == kVersaoAtual.usVersaoECF)
        return S_OK;

    // Every service makes this check as it starts, so several may get here together.
    CF_RETORNA_SE_FALHA(tabela.Marcar(CF_MARCA_MESTRE, "CCFConversaoFacade::LeVersao"));
    return ::GravaVersaoECF(tabela);
}

HRESULT CCFConversaoFacade::FazConversao() {
    _REG_CF_INF_VERSAOPS informacao;
    if (const HRESULT hr = LeVersao(informacao); Failed(hr) || !informacao.ucNecessitaConversao)
        return hr;
    CF_RETORNA_SE_FALHA(MarcaArquivos());
    // The master group opens as the services open it: a folder without its master file is no company's data, and the
    // files that the services create empty are created here too, so that the steps convert them as such.
    CCFArqBufferMestre tabela(*this, m_local);
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
    CF_RETORNA_SE_FALHA(tabela.Fechar());
    // Until the run ends, the check asks for it again: some of its work, such as the compressed copies, leaves no
    // version behind.
    CCFArquivos nomes;
    CF_RETORNA_SE_FALHA(nomes.Inicializa(GetDadosInicializa()));
    const std::string pendente = GetArquivoPendente(nomes);
    // A run or a writer killed while it replaced a file leaves its draft, which nobody else would ever take away; with
    // every lock held, no draft is anyone's at work.
    for (const bool trabalho : {false, true}) {
        CF_RETORNA_SE_FALHA(
            FalhaDaCausa(platform::ErrorOf([&] { platform::RemoveDrafts(nomes.GetDiretorio(m_local, trabalho)); })));
    }
    CF_RETORNA_SE_FALHA(FalhaDaCausa(platform::ErrorOf([&] { platform::ReplaceFile(pendente, {}); })));

    {
        CCFConversaoBase conversao;
        conversao.SetLocal(m_local);
        CF_RETORNA_SE_FALHA(conversao.Inicializa(GetDadosInicializa()));
        CF_RETORNA_SE_FALHA(ConcluiTrabalhoAnterior(conversao));
    }

    // Read once, after the locks: every step compares against this copy.
    REG_CF_VERSAO versao;
    CF_RETORNA_SE_FALHA(LeArquivoVersao(tabela, versao));
    if (ComparaVersao(versao) == SituacaoVersao::MaisNova)
        return RecusaVersaoMaisNova(tabela);
    CF_RETORNA_SE_FALHA(ExecutaConversoes(versao));
    CF_RETORNA_SE_FALHA(GravaVersaoECF());
    if (!m_local) {
        CF_RETORNA_SE_FALHA(LimpaDependencias());
        CF_RETORNA_SE_FALHA(CompactaArquivosReplicacao());
    }
    return FalhaDaCausa(platform::ErrorOf([&] { platform::RemoveFile(pendente); }));
}

std::string CCFConversaoFacade::GetArquivoPendente(const CCFArquivos& nomes) const {
    return ConcatenaPath(nomes.GetDiretorio(m_local), kArquivoConversaoPendente);
}

std::vector<GrupoMarca> CCFConversaoFacade::MontaGruposMarca() const {
    std::vector<GrupoMarca> grupos{CF_MARCA_MESTRE,      CF_MARCA_CUPOM,         CF_MARCA_PVDAV,
                                   CF_MARCA_EMISSOR_ECF, CF_MARCA_MAPA_RESUMO,   CF_MARCA_TROCA_OPERADOR,
                                   CF_MARCA_INTEGRACAO,  CF_MARCA_CONEXAO_TALVO, CF_MARCA_EXPORTACAO};
    if (m_local)
        grupos.push_back(CF_MARCA_BASE_LOCAL);
    return grupos;
}

HRESULT CCFConversaoFacade::MarcaArquivos() {
    m_marcas.clear();
    CCFArquivos nomes;
    CF_RETORNA_SE_FALHA(nomes.Inicializa(GetDadosInicializa()));
    for (const GrupoMarca grupo : MontaGruposMarca()) {
        const bool trabalho = grupo == CF_MARCA_BASE_LOCAL;
        CF_RETORNA_SE_FALHA(m_marcas.emplace_back().Marcar(nomes.GetDiretorio(m_local, trabalho), grupo,
                                                           "CCFConversaoFacade::MarcaArquivos"));
    }
    return S_OK;
}

HRESULT CCFConversaoFacade::ConcluiTrabalhoAnterior(CCFConversaoBase& conversao) const {
    REG_CF_TRABALHO_CONCLUIDO marca;
    if (!conversao.LeMarcaTrabalho(marca))
        return S_OK;
    if (marca.usFamilia == kFamiliaExpurgo)
        return ConcluiPasso(conversao, marca.usFamilia, nullptr);
    const PassoConversao* passo = BuscaPasso(marca.usFamilia, marca.usVersao);
    // Work of a step that this build does not know cannot be told apart from damage: it is left for a person.
    return passo == nullptr ? Falha(Msg::ErroDeArquivo) : ConcluiPasso(conversao, marca.usFamilia, passo);
}

HRESULT CCFConversaoFacade::ExecutaConversoes(const REG_CF_VERSAO& versao) {
    CCFConversaoBase conversao;
    conversao.SetLocal(m_local);
    conversao.SetAtalhosPadrao(m_atalhosPadrao);
    CF_RETORNA_SE_FALHA(conversao.Inicializa(GetDadosInicializa()));
    for (const FamiliaConversao* familia : kFamilias)
        CF_RETORNA_SE_FALHA(ExecutaFamilia(conversao, *familia, GetVersaoFamilia(versao, familia->familia)));

    // The families that have had one layout only need their version: a file that lacks it would ask for a
    // conversion for ever.
    for (const FamiliaVersao familia : {FamiliaVersao::Integracao, FamiliaVersao::Log, FamiliaVersao::Relatorio}) {
        const uint16_t atual = GetVersaoFamilia(kVersaoAtual, familia);
        if (GetVersaoFamilia(versao, familia) < atual)
            CF_RETORNA_SE_FALHA(conversao.GravaVersao(familia, atual));
    }
    return S_OK;
}

HRESULT CCFConversaoFacade::ExecutaFamilia(CCFConversaoBase& conversao, const FamiliaConversao& familia,
                                           uint16_t armazenada) const {
    const auto indice = static_cast<uint16_t>(familia.familia);
    for (const PassoConversao& passo : familia.passos) {
        if (armazenada >= passo.usVersao)
            continue;
        CF_RETORNA_SE_FALHA(conversao.LimpaTrabalho());
        CF_RETORNA_SE_FALHA(passo.converte(conversao));
        CF_RETORNA_SE_FALHA(conversao.MarcaTrabalho(indice, passo.usVersao));
        CF_RETORNA_SE_FALHA(ConcluiPasso(conversao, indice, &passo));
        armazenada = passo.usVersao;
    }
    // Never reported as converted while it is not.
    return armazenada < GetVersaoFamilia(kVersaoAtual, familia.familia) ? Falha(Msg::VersaoIncompativel) : S_OK;
}

HRESULT CCFConversaoFacade::GravaVersaoECF() const {
    CCFArqBufferMestre tabela(*this, m_local);
    return ::GravaVersaoECF(tabela);
}

HRESULT CCFConversaoFacade::LimpaDependencias() const {
    CCFExpurgaDependenciasMestreFilial expurgo;
    CF_RETORNA_SE_FALHA(expurgo.Inicializa(GetDadosInicializa()));
    CF_RETORNA_SE_FALHA(expurgo.Executa());
    return expurgo.Finaliza();
}

HRESULT CCFConversaoFacade::CompactaArquivosReplicacao() const {
    CCFControleArqReplicacao replicacao;
    CF_RETORNA_SE_FALHA(replicacao.Inicializa(GetDadosInicializa()));
    return replicacao.CompactarArquivos(FlagCadastro::Todos) ? S_OK : Falha(Msg::FalhaNaCompactacao);
}
