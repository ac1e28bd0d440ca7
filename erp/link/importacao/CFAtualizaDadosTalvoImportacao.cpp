#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "base/Contencao.h"
#include "base/Progresso.h"
#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "erp/link/CFAtualizaDadosTalvo.h"
#include "erp/link/MsgLigacaoERP.h"
#include "erp/link/importacao/ImportacaoTabelas.h"
#include "erp/link/importacao/PastaTransferencia.h"
#include "erp/link/importacao/Ponteiros.h"
#include "erp/records/CFDFDadosEmissorECF.h"

namespace {

struct Tarefa {
    uint32_t tabela;
    HRESULT (*importa)(SessaoImportacao&);
    std::string_view nome;  // as a message names the table
};

// One thread each. When several fail, the first of this list is the one reported.
constexpr Tarefa kTarefas[] = {
    {FlagCadastro::Empresa, Importacao::AtualizaEmpresa, "empresa"},
    {FlagCadastro::Filiais, Importacao::AtualizaFiliais, "filiais"},
    {FlagCadastro::Usuarios, Importacao::AtualizaUsuarios, "usuários"},
    {FlagCadastro::Clientes, Importacao::AtualizaClientes, "clientes"},
    {FlagCadastro::Vendedores, Importacao::AtualizaVendedores, "vendedores"},
    {FlagCadastro::FormasPagamento, Importacao::AtualizaFormasPagto, "formas de pagamento"},
    {FlagCadastro::CondicoesPagamento, Importacao::AtualizaCondicaoPagto, "condições de pagamento"},
    {FlagCadastro::Mensagens, Importacao::AtualizaMensagem, "mensagens"},
    {FlagCadastro::TabelasPreco, Importacao::AtualizaTabelaPreco, "tabelas de preço"},
    {FlagCadastro::UnidadesMedida, Importacao::AtualizaUnidadeMedida, "unidades de medida"},
    {FlagCadastro::ProdutosServicos, Importacao::AtualizaProdutoServico, "produtos e serviços"},
    {FlagCadastro::EstoqueProdutos, Importacao::AtualizaSaldoEstoque, "saldos de estoque"},
    {FlagCadastro::EmissoresECF, Importacao::AtualizaEmissorECF, "impressoras fiscais"},
    {FlagCadastro::Equipamentos, Importacao::AtualizaEquipamento, "equipamentos"},
    {FlagCadastro::Equipamentos, Importacao::AtualizaMarcaModelo, "marcas e modelos"},
    {FlagCadastro::ProdutosServicos, Importacao::AtualizaCategoria, "categorias"},
    {FlagCadastro::Configuracoes, Importacao::AtualizaConfiguracoes, "configurações"},
};

// The order of everyone who holds several locks at once: a coupon's writer moves the stock while it holds its own.
constexpr GrupoMarca kGrupos[] = {CF_MARCA_MESTRE,      CF_MARCA_CUPOM,        CF_MARCA_PVDAV,
                                  CF_MARCA_EMISSOR_ECF, CF_MARCA_MAPA_RESUMO,  CF_MARCA_TROCA_OPERADOR,
                                  CF_MARCA_INTEGRACAO,  CF_MARCA_CONEXAO_TALVO};
using Marcas = std::array<CCFArqMarca, std::size(kGrupos)>;

HRESULT MarcaArquivos(const std::string& diretorio, Marcas& marcas) {
    GravaTrace("Iniciar marcação dos arquivos.");
    for (size_t i = 0; i < marcas.size(); ++i)
        CF_RETORNA_SE_FALHA(marcas[i].Marcar(diretorio, kGrupos[i], "CCFAtualizaDadosTalvo::MarcaArquivos"));
    GravaTrace("Executou marcação dos arquivos.");
    return S_OK;
}

void DesmarcaArquivos(Marcas& marcas) {
    GravaTrace("Iniciar desmarcação dos arquivos.");
    for (CCFArqMarca& marca : marcas)
        marca.Desmarcar();
    GravaTrace("Executou desmarcação dos arquivos.");
}

struct CParametrosThreadImportacao {
    CParametrosThreadImportacao(const CZQInicializador& dono, int indiceTarefa) : sessao(dono), indice(indiceTarefa) {}

    HRESULT AtualizaPorIndice() { return kTarefas[indice].importa(sessao); }

    SessaoImportacao sessao;
    int indice;
    HRESULT resultado = S_OK;
};

// How many of the tables' threads have ended, for the one who waits for them all.
class Terminadas {
public:
    void Soma() {
        const std::lock_guard guarda(m_mutex);
        ++m_quantidade;
        m_aviso.notify_all();
    }
    // Waits at most `prazo` for another to end; gives how many have.
    size_t Espera(size_t vistas, std::chrono::milliseconds prazo) {
        std::unique_lock trava(m_mutex);
        m_aviso.wait_for(trava, prazo, [&] { return m_quantidade > vistas; });
        return m_quantidade;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_aviso;
    size_t m_quantidade = 0;
};

// Tells how many tables are done while they are fetched. Whoever waits may ask to stop meanwhile: the stop is passed
// on to the tables' threads, each of which learns of it after its next call to the ERP and writes nothing more in the
// work folder, which the caller then empties.
void AcompanhaTarefas(Terminadas& terminadas, size_t quantidade, CCFProgresso& parada) {
    constexpr auto kIntervalo = std::chrono::milliseconds(50);
    CCFProgresso& progresso = ProgressoDaThread();
    for (size_t feitas = 0; feitas < quantidade; feitas = terminadas.Espera(feitas, kIntervalo))
        if (!progresso.Avanca("Importação dos registros", feitas, quantidade))
            parada.Cancela();
}

// Returns once every thread has ended. None is started after one that could not be. Each runs under the guards of
// the call, so that what ends one becomes its result and the others are still waited for.
void ExecutaTarefas(std::list<CParametrosThreadImportacao>& blocos) {
    std::vector<std::thread> threads;
    Terminadas terminadas;
    // What the tables' threads ask; their figures are told by AcompanhaTarefas alone.
    CCFProgresso parada;
    const CEsperaThreads esperaTodas([&threads] {
        for (std::thread& thread : threads)
            if (thread.joinable())
                thread.join();
    });
    threads.reserve(blocos.size());
    for (CParametrosThreadImportacao& bloco : blocos) {
        SessaoImportacao& sessao = bloco.sessao;
        bloco.resultado = sessao.Resultado(sessao.erp.Inicializa(sessao.dono.GetDadosInicializa(), &sessao.erro));
        if (Failed(bloco.resultado))
            break;
        try {
            threads.push_back(IniciaThreadProtegida(
                [&bloco, &terminadas, &parada] {
                    // Counted however the body ends.
                    const CEsperaThreads conta([&terminadas] { terminadas.Soma(); });
                    const CCFEsperaDaThread espera(parada);
                    return bloco.AtualizaPorIndice();
                },
                bloco.resultado));
        } catch (const std::system_error&) {
            bloco.resultado = E_UNEXPECTED;
            break;
        }
    }
    AcompanhaTarefas(terminadas, threads.size(), parada);
}

// Before each step that prepares the import, and last before the live tables change: a stopped import leaves them as
// they were.
HRESULT Prossegue(std::string_view etapa) {
    return ProgressoDaThread().Avanca(etapa, 0, 0) ? S_OK : Falha(Msg::TrabalhoCancelado);
}

HRESULT ExecutaThreadsAtualizacao(const CZQInicializador& dono, uint32_t tabelas, CCFDadosErro* erro) {
    std::list<CParametrosThreadImportacao> blocos;
    for (int indice = 0; indice < std::ssize(kTarefas); ++indice) {
        if (tabelas & kTarefas[indice].tabela)
            blocos.emplace_back(dono, indice);
    }
    ExecutaTarefas(blocos);

    HRESULT resultado = S_OK;
    for (const CParametrosThreadImportacao& bloco : blocos) {
        if (Succeeded(bloco.resultado))
            continue;
        GravaTrace("Erro na thread de importação de registros! (idx = %d, hr = %d)", bloco.indice, bloco.resultado);
        if (Succeeded(resultado)) {
            resultado = bloco.resultado;
            *erro = bloco.sessao.erro;
            // The ERP found nothing wrong with the record, so the reason is ours to give. The whole run is given up,
            // as for any damaged record, and the message says which table held it.
            if (resultado == Falha(Msg::ERPRegistroSemChave)) {
                resultado = Falha(Msg::ErroDeArquivo);
                erro->SetCodigoErro(Msg::ERPRegistroSemChave);
                erro->SetMensagemErro(
                    PreencheMensagem(LeTextoMensagem(Msg::ERPRegistroSemChave), kTarefas[bloco.indice].nome));
            }
        }
    }
    return resultado;
}

// Makes the new tables in the work folder, and leaves the live ones as they are.
HRESULT PreparaTabelas(const CZQInicializador& dono, const CPastaTransferencia& pasta, uint32_t tabelas,
                       CCFDadosErro* erro) {
    const uint32_t regravadas = Importacao::GetTabelasRegravadas(tabelas);
    GravaTrace("Copiar base de dados para transferência.");
    CF_RETORNA_SE_FALHA(Prossegue("Cópia das tabelas"));
    CF_RETORNA_SE_FALHA(pasta.CopiarCFparaTransferencia(regravadas, erro));
    GravaTrace("Copiou base de dados para transferência.");

    GravaTrace("Iniciar execução das threads de importação.");
    CF_RETORNA_SE_FALHA(ExecutaThreadsAtualizacao(dono, tabelas, erro));
    GravaTrace("Executou as threads de execução.");

    GravaTrace("Iniciar atualização dos ponteiros ZQECF.");
    CF_RETORNA_SE_FALHA(Prossegue("Ligação dos registros"));
    CF_RETORNA_SE_FALHA(Importacao::AtualizaPonteirosECF(dono, tabelas));
    CF_RETORNA_SE_FALHA(Prossegue("Compactação das tabelas"));
    CF_RETORNA_SE_FALHA(pasta.GerarArquivosCompactados(regravadas));
    GravaTrace("Executou atualização dos ponteiros ZQECF.");
    return S_OK;
}

HRESULT Importa(const CZQInicializador& dono, uint32_t tabelas, CCFDadosErro* erro) {
    GravaTrace("Iniciar processo de importação.");
    CPastaTransferencia pasta;
    CF_RETORNA_SE_FALHA(pasta.Inicializa(dono.GetDadosInicializa()));
    Marcas marcas;
    CF_RETORNA_SE_FALHA(MarcaArquivos(GetPathEmpresa(dono.GetEmpresa()), marcas));
    CF_RETORNA_SE_FALHA(pasta.Esvaziar());

    HRESULT hr = PreparaTabelas(dono, pasta, tabelas, erro);
    if (Succeeded(hr))
        hr = Prossegue("Gravação das tabelas");
    if (Failed(hr)) {
        // Nothing there is needed any more, and a copy of the tables left behind would keep a full disk full while
        // the shop sells.
        (void)pasta.Esvaziar();
        return hr;
    }
    CF_RETORNA_SE_FALHA(pasta.CopiarTransferenciaParaCF());
    CF_RETORNA_SE_FALHA(pasta.Esvaziar());
    DesmarcaArquivos(marcas);
    return S_OK;
}

}  // namespace

HRESULT CCFAtualizaDadosTalvo::AtualizaDados(uint32_t tabelas, CCFDadosErro* erro) {
    CCFDadosErro motivo;
    const HRESULT hr = Importa(*this, tabelas, &motivo);
    if (Failed(hr) && erro != nullptr) {
        motivo.SetHr(hr);
        *erro = motivo;
    }
    return hr;
}

HRESULT CCFAtualizaDadosTalvo::GravaEmissorECF(const _REG_CF_EMISSOR_ECFPS& ecf, uint32_t modo, CCFDadosErro* erro) {
    CCFDFDadosEmissorECF dados;
    dados.SetPonteiroECF(ecf.ulPonteiroTalvoECF);
    dados.SetNroCaixa(ecf.usNroCaixa);
    dados.SetMarca(VeCampo(ecf.szMarca));
    dados.SetModelo(VeCampo(ecf.szModelo));
    dados.SetNumeroSerial(VeCampo(ecf.szNumeroSerial));
    dados.SetNrSerieCriptografado(ecf.cNrSerieCriptografado);
    CF_RETORNA_SE_FALHA(
        Consulta(erro, [&](auto& erp, auto* motivo) { return erp.GravaEmissorECF(&dados, modo, motivo); }));
    return AtualizaDados(FlagCadastro::EmissoresECF, erro);
}
