#include "data/services/Servidor.h"

#include <map>
#include <mutex>
#include <optional>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/access/MsgAcesso.h"
#include "data/files/CFArqChamadas.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/CFArquivos.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/files/MsgArquivos.h"
#include "data/files/conversion/CFConversaoFacade.h"
#include "data/records/mestre/CFDadosInfVersao.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/services/MsgServicos.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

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

// A table file changed more recently than this before its copy was begun may have changed again within the same tick of
// the file times, which the times would not tell.
constexpr std::chrono::seconds kRepousoDasTabelas{2};

// The groups of tables that the services change and the terminals download as compressed copies, each with the file,
// beside the copies, of what its table files were (name, size and time of each) when the copies were last made from
// them whole. A copy is stale when its tables are not so now, whatever ended the process that changed them.
struct CopiasDerivadas {
    uint32_t cadastro;
    std::string_view versao;
};
constexpr CopiasDerivadas kCopiasDerivadas[] = {
    {FlagCadastro::EstoqueProdutos, "XXCOPIASESTOQUE.DAT"},
    {FlagCadastro::EmissoresECF, "XXCOPIASEMISSORES.DAT"},
};

// The version of the tables as they are before a copy is begun, or none when one of them is too recently changed to
// vouch for a copy made now, or a copy is missing.
std::optional<std::string> VersaoDasTabelas(const std::vector<std::string>& tabelas, platform::Time antes) {
    std::string versao;
    for (const std::string& tabela : tabelas) {
        const auto info = platform::GetFileInfo(tabela);
        if (!info) {
            versao += Formata("%s -\r\n", ExtraiNomeArquivo(tabela));
            continue;
        }
        const std::string copia = AlteraExtensao(tabela, CCFControleArqReplicacao::GetExtencaoCompressao());
        if (info->modified + kRepousoDasTabelas > antes || !platform::FileExists(copia))
            return std::nullopt;
        versao += Formata("%s %I64d %I64d\r\n", ExtraiNomeArquivo(tabela), static_cast<int64_t>(info->size),
                          static_cast<int64_t>(info->modified.time_since_epoch().count()));
    }
    return versao;
}

std::string LeVersaoDasCopias(const std::string& nome) {
    std::string versao;
    std::ignore = platform::Attempt([&] { versao = platform::ReadFile(nome); });
    return versao;
}

// Requests of the process made at the same time share one copy.
std::mutex& VezDe(const std::string& versao) {
    static std::mutex mutex;
    static std::map<std::string, std::mutex> porVersao;
    const std::lock_guard trava(mutex);
    return porVersao[versao];
}

// The copies of one group of tables, which `nomeVersao` says the version of.
HRESULT PublicaGrupo(const CCFControleArqReplicacao& replicacao, uint32_t cadastro, const std::string& nomeVersao) {
    std::vector<std::string> tabelas;
    CF_RETORNA_SE_FALHA(replicacao.GetArrayArquivos(cadastro, tabelas));
    const std::lock_guard trava(VezDe(nomeVersao));
    const std::optional<std::string> versao = VersaoDasTabelas(tabelas, platform::MachineNow());
    if (versao && LeVersaoDasCopias(nomeVersao) == *versao)
        return S_OK;
    // Gone before the first copy changes: a process that ends in the middle leaves the copies stale.
    if (!platform::Attempt([&] { platform::RemoveFile(nomeVersao); }))
        return Falha(Msg::FalhaNaCompactacao);
    std::string falha;
    if (!replicacao.CompactarArquivos(cadastro, false, &falha)) {
        GravaTrace("Falha ao compactar %s: %s", ExtraiNomeArquivo(nomeVersao), falha);
        return Falha(Msg::FalhaNaCompactacao);
    }
    // Without one, the next request or reader makes the copies again.
    if (versao && !platform::Attempt([&] { platform::ReplaceFile(nomeVersao, *versao); }))
        GravaTrace("A versão %s das cópias não foi gravada: elas serão refeitas", nomeVersao);
    return S_OK;
}

}  // namespace

void CServidor::PublicaEstoqueDaChamadaAchada(HRESULT hr) const {
    if (hr == Falha(Msg::ChamadaJaFeita))
        PublicaEstoqueAposOperacao();
}

void CServidor::PublicaEstoqueAposOperacao() const {
    PublicaCopiasAposOperacao(FlagCadastro::EstoqueProdutos);
}

void CServidor::PublicaCopiasAposOperacao(uint32_t cadastros) const {
    // Within the call's operation, once it has ended: the copies are made of the files as it left them.
    CCFArqIntencao::AoTerminar([this, cadastros] {
        if (const HRESULT publicada = PublicaCopias(cadastros); Failed(publicada))
            GravaTrace("As cópias compactadas não foram refeitas (0x%08X): quem as ler as refaz", publicada);
    });
}

HRESULT CServidor::PublicaEstoque() const {
    return PublicaCopias(FlagCadastro::EstoqueProdutos);
}

HRESULT CServidor::PublicaCopias(uint32_t cadastros) const {
    if (GetBaseLocal())
        return S_OK;
    CCFControleArqReplicacao replicacao;
    CF_RETORNA_SE_FALHA(replicacao.Inicializa(GetDadosInicializa()));
    CCFArquivos arquivos;
    CF_RETORNA_SE_FALHA(arquivos.Inicializa(GetDadosInicializa()));
    const std::string pasta = arquivos.GetDiretorioMarca(false);
    // A copy is of whole operations: one that a process left as it ended is put back before the files are read.
    CF_RETORNA_SE_FALHA(CCFArqIntencao::RecuperaParaLeitor(pasta));
    for (const CopiasDerivadas& grupo : kCopiasDerivadas) {
        if (cadastros & grupo.cadastro)
            CF_RETORNA_SE_FALHA(PublicaGrupo(replicacao, grupo.cadastro, ConcatenaPath(pasta, grupo.versao)));
    }
    return S_OK;
}
