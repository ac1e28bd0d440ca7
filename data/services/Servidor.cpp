#include "data/services/Servidor.h"

#include <atomic>
#include <map>
#include <mutex>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/access/MsgAcesso.h"
#include "data/files/CFArqChamadas.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/files/MsgArquivos.h"
#include "data/files/conversion/CFConversaoFacade.h"
#include "data/records/mestre/CFDadosInfVersao.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/services/MsgServicos.h"
#include "platform/Clock.h"
#include "platform/Process.h"

namespace {

constexpr size_t kRegistrosPorMarca = 50;
constexpr std::chrono::milliseconds kPausaEntreMarcas{500};
constexpr int kTentativasDeMarcar = 10;

}  // namespace

HRESULT CServidor::Inicializa(const _REG_CF_INICIALIZAPS& registro) {
    return Inicializa(VeCampo(registro.szEmpresa), registro.lUsuario, registro.lNumeroSessao);
}

HRESULT CServidor::OnInicializa() {
    _REG_CF_INF_VERSAOPS versao{};
    CF_RETORNA_SE_FALHA(ConsultaVersao(GetDadosInicializa().GetDados(), &versao));
    return versao.ucNecessitaConversao ? Falha(Msg::VersaoIncompativel) : S_OK;
}

HRESULT CServidor::ConsultaVersao(const _REG_CF_INICIALIZAPS& registro, _REG_CF_INF_VERSAOPS* informacao) const {
    CCFConversaoFacade conversao;
    conversao.SetLocal(GetBaseLocal());
    CF_RETORNA_SE_FALHA(conversao.Inicializa(VeCampo(registro.szEmpresa), registro.lUsuario, registro.lNumeroSessao));
    return conversao.LeVersao(*informacao);
}

HRESULT CServidor::VerificaInicializado() const {
    return EstaInicializado() ? S_OK : Falha(Msg::NaoInicializado);
}

HRESULT CServidor::VerificaNoServidor() const {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    return GetBaseLocal() ? Falha(Msg::ChamadaProibida) : S_OK;
}

HRESULT CServidor::VerificaNaBaseLocal() const {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    return GetBaseLocal() ? S_OK : Falha(Msg::ChamadaProibida);
}

HRESULT CServidor::AbreParaLer(CCFArqBufferFixo& tabela) const {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    return tabela.Abrir(ModoArquivo::Leitura);
}

HRESULT CServidor::AbreParaLer(CCFArqBufferFixo& tabela, std::initializer_list<CCFArqBase*> membros) const {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    return tabela.AbreArquivos(ModoArquivo::Leitura, membros);
}

HRESULT CServidor::AbreParaLer(CCFArqBufferPeriodo& tabela, uint32_t periodo) const {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    return tabela.Abrir(periodo, ModoArquivo::Leitura);
}

HRESULT CServidor::Marca(CCFArqBuffer& tabela, GrupoMarca grupo, std::string_view origem) const {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    return tabela.Marcar(grupo, origem);
}

HRESULT CServidor::MarcaPublicando(CCFArqBuffer& tabela, GrupoMarca grupo, std::string_view origem) const {
    const HRESULT hr = Marca(tabela, grupo, origem);
    PublicaEstoqueDaChamadaAchada(hr);
    return hr;
}

HRESULT CServidor::GravaEmOperacao(CCFArqBuffer& tabela, GrupoMarca grupo, const std::function<HRESULT()>& corpo) {
    return CCFArqIntencao::Executa(tabela.GetDiretorioMarca(), grupo, [&] {
        CF_RETORNA_SE_FALHA(corpo());
        // Within the operation this leaves the files' syncs to its end, and clears what the close would sync.
        return tabela.Sincroniza();
    });
}

HRESULT CServidor::AbreParaGravar(CCFArqBufferFixo& tabela, GrupoMarca grupo, std::string_view origem) const {
    CF_RETORNA_SE_FALHA(Marca(tabela, grupo, origem));
    return tabela.Abrir(ModoArquivo::Gravacao);
}

HRESULT CServidor::AbreParaGravar(CCFArqBufferPeriodo& tabela, uint32_t periodo, GrupoMarca grupo,
                                  std::string_view origem) const {
    CF_RETORNA_SE_FALHA(Marca(tabela, grupo, origem));
    return tabela.Abrir(periodo, ModoArquivo::Gravacao);
}

HRESULT CServidor::AbreExistente(CCFArqBufferPeriodo& tabela, uint32_t periodo, uint32_t posicao, ModoArquivo modo) {
    if (periodo == 0 || posicao == 0)
        return E_INVALIDARG;
    CF_RETORNA_SE_FALHA(tabela.VerificaInicializacao());
    return tabela.ExisteArquivo(periodo) ? tabela.Abrir(periodo, modo) : Falha(Msg::FimDeArquivo);
}

HRESULT CServidor::RenovaMarca(GrupoMarca grupo, TabelasDoLote tabelas) {
    for (CCFArqBuffer* tabela : tabelas)
        CF_RETORNA_SE_FALHA(tabela->Fechar());
    CCFArqBuffer& marcada = **tabelas.begin();
    marcada.GetMarca().Desmarcar();
    platform::Sleep(kPausaEntreMarcas);

    HRESULT hr = E_FAIL;
    for (int tentativa = 0; tentativa < kTentativasDeMarcar && Failed(hr); ++tentativa)
        hr = marcada.Marcar(grupo, "");
    return hr;
}

HRESULT CServidor::GravaLote(size_t quantidade, GrupoMarca grupo, TabelasDoLote tabelas,
                             const std::function<HRESULT(size_t)>& grava) {
    for (size_t i = 0; i < quantidade; ++i) {
        if (i != 0 && i % kRegistrosPorMarca == 0)
            CF_RETORNA_SE_FALHA(RenovaMarca(grupo, tabelas));
        CF_RETORNA_SE_FALHA(grava(i));
    }
    for (CCFArqBuffer* tabela : tabelas)
        CF_RETORNA_SE_FALHA(tabela->Fechar());
    return (*tabelas.begin())->Conclui();
}

namespace {

// The stock of a company as this process wrote it and as its copies cover it. It is known by the company's folder and
// the process: a process that a fork made has published nothing, as one that started anew after a kill.
struct Publicacao {
    std::atomic<uint64_t> alteracoes = 1;  // the first request of the process makes the copies
    std::mutex vez;
    uint64_t publicadas = 0;  // guarded by `vez`
};

Publicacao& PublicacaoDe(const std::string& empresa) {
    static std::mutex mutex;
    static std::map<std::string, Publicacao> porEmpresa;
    const std::lock_guard trava(mutex);
    return porEmpresa[Formata("%s|%d", GetPathEmpresa(empresa), platform::CurrentProcessId())];
}

}  // namespace

void CServidor::MarcaEstoqueAlterado() const {
    if (GetBaseLocal())
        return;
    // Within an operation the change counts once it has ended, done or undone: a copy that another thread makes
    // meanwhile covers only what was counted before it began, so the next request makes one of what the files then
    // hold, never keeping a part of the operation or a balance that an undo took back.
    Publicacao& publicacao = PublicacaoDe(GetEmpresa());
    CCFArqIntencao::AoTerminar([&publicacao] { ++publicacao.alteracoes; });
}

void CServidor::PublicaEstoqueDaChamadaAchada(HRESULT hr) const {
    if (hr != Falha(Msg::ChamadaJaFeita))
        return;
    if (const HRESULT publicada = PublicaEstoque(); Failed(publicada))
        GravaTrace("As cópias do estoque não foram refeitas após uma chamada repetida (0x%08X)", publicada);
}

HRESULT CServidor::PublicaEstoque() const {
    if (GetBaseLocal())
        return S_OK;
    Publicacao& publicacao = PublicacaoDe(GetEmpresa());
    const uint64_t pedido = publicacao.alteracoes;
    const std::lock_guard trava(publicacao.vez);
    if (publicacao.publicadas >= pedido)
        return S_OK;

    // A copy covers every change made before it began.
    const uint64_t cobertas = publicacao.alteracoes;
    CCFControleArqReplicacao replicacao;
    CF_RETORNA_SE_FALHA(replicacao.Inicializa(GetDadosInicializa()));
    if (!replicacao.CompactarArquivos(FlagCadastro::EstoqueProdutos))
        return Falha(Msg::FalhaNaCompactacao);
    publicacao.publicadas = cobertas;
    return S_OK;
}
