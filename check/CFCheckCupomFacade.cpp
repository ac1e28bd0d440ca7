#include "check/CFCheckCupomFacade.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <thread>

#include "base/text/Formata.h"
#include "check/CFCheckBase.h"
#include "check/CFCheckEmExecucao.h"
#include "check/CFCheckValoresCupom.h"
#include "check/CFCheckValoresPeriodo.h"
#include "check/TextosVerificacao.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArquivos.h"
#include "platform/FileSystem.h"

namespace T = TextoVerificacao;

namespace {

constexpr std::string_view kSecao = "CUPOM";

uint32_t MesSeguinte(uint32_t anoMes) {
    return anoMes % 100 == 12 ? (anoMes / 100 + 1) * 100 + 1 : anoMes + 1;
}

}  // namespace

CCFCheckCupomFacade::CCFCheckCupomFacade() = default;

// The months' coupons together, since a clock that went back puts a printer's later COOs into an earlier month. The
// messages go after the last month's.
void CCFCheckCupomFacade::ConfereOrdemDosCOOs() {
    CCFConferenciaMovimento todos;
    CCFCheckEmExecucao* ultimo = nullptr;
    for (auto& mes : m_meses) {
        if (auto* cupons = dynamic_cast<CCFCheckValoresCupom*>(mes->check.get())) {
            todos.Junta(cupons->TomaConferencia());
            ultimo = mes.get();
        }
    }
    CCFBufferDados* dados = GetConexoes();
    if (ultimo == nullptr || dados == nullptr || todos.Vazia())
        return;
    std::vector<DivergenciaMovimento> divergencias;
    todos.ConfereOrdem(*dados, divergencias, m_trava);
    for (const DivergenciaMovimento& divergencia : divergencias)
        CCFCheckBase::AdicionaMensagemEm(ultimo->mensagens, TipoMensagem::Erro, divergencia.texto);
}

CCFCheckCupomFacade::~CCFCheckCupomFacade() {
    for (auto& mes : m_meses)
        if (mes->thread.joinable())
            mes->thread.join();
    if (EstaInicializado())
        (void)Finaliza();
}

std::vector<uint32_t> CCFCheckCupomFacade::MesesVerificados() const {
    return MesesVerificados(ListaPasta().get());
}

std::vector<uint32_t> CCFCheckCupomFacade::MesesVerificados(const NomesDaPasta* nomes) {
    std::vector<uint32_t> meses;
    for (uint32_t mes = kPrimeiroMes; mes <= kUltimoMesFixo; mes = MesSeguinte(mes))
        meses.push_back(mes);
    if (nomes == nullptr)
        return meses;

    // Later months are read from the coupon files that exist, so that none passes unread, and from the printers' logs
    // and daily summaries, so that a month whose coupon files are all gone is held against what its printers counted.
    std::set<uint32_t> seguintes;
    const DescricaoArquivo* contados[] = {&Catalogo::CupomCupom, &Catalogo::ControleCOO, &Catalogo::MapaResumo};
    for (const DescricaoArquivo* arquivo : contados)
        for (const auto* lista : {&nomes->arquivos, &nomes->pastas})
            for (const std::string& nome : *lista)
                if (const std::optional<uint32_t> dia = PeriodoDoNome(*arquivo, nome);
                    dia && *dia / 100 > kUltimoMesFixo)
                    seguintes.insert(*dia / 100);
    meses.insert(meses.end(), seguintes.begin(), seguintes.end());
    return meses;
}

// The folder once for every month, which would otherwise list it for its own files and again for each of the
// printers' counts that it reads; null when it cannot be listed, and each month then lists it for itself.
std::shared_ptr<const NomesDaPasta> CCFCheckCupomFacade::ListaPasta() const {
    CCFArquivos arquivos;
    if (Failed(arquivos.Inicializa(GetDadosInicializa())))
        return nullptr;
    auto nomes = std::make_shared<NomesDaPasta>();
    const std::string pasta = arquivos.GetDiretorio(GetBaseLocal());
    if (const platform::SystemError erro = platform::ErrorOf([&] {
            nomes->arquivos = platform::ListFiles(pasta);
            nomes->pastas = platform::ListFolders(pasta);
        });
        erro != platform::SystemError::None) {
        GuardaArquivoDaFalha(FalhaDaCausa(erro), pasta);
        return nullptr;
    }
    return nomes;
}

HRESULT CCFCheckCupomFacade::CriaChecks(uint8_t tipoExecucao) {
    if (!m_familiaEscolhida)
        m_familia = FamiliaCheckCupomMes(tipoExecucao);
    if (m_familia == nullptr)
        return S_OK;
    const std::shared_ptr<const NomesDaPasta> nomes = ListaPasta();
    try {
        for (const uint32_t anoMes : MesesVerificados(nomes.get())) {
            auto mes = std::make_unique<CCFCheckEmExecucao>();
            mes->check = m_familia->cria();
            if (auto* periodo = dynamic_cast<CCFCheckValoresPeriodo*>(mes->check.get()))
                periodo->SetNomesDaPasta(nomes);
            mes->check->SetNivelTexto(m_familia->nivelTexto);
            mes->check->SetDataPeriodo(CCFDataEx(anoMes * 100 + 1, 0));
            m_meses.push_back(std::move(mes));
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT CCFCheckCupomFacade::Executa() {
    m_resultado = [&]() -> HRESULT {
        if (m_filtro == nullptr || m_mensagens == nullptr)
            return E_UNEXPECTED;
        if (m_filtro->ucCupom == 0)
            return S_OK;
        CCFCheckBase::AdicionaMensagemEm(*m_mensagens, TipoMensagem::Cabecalho, Formata(T::InicioSecao, kSecao));

        HRESULT inicio = CriaChecks(m_filtro->ucTipoExecucao);
        size_t iniciados = 0;
        bool esperaFalhou = false;
        // In batches: a batch is started whole, then waited for, before the next one starts.
        for (size_t lote = 0; lote < m_meses.size() && Succeeded(inicio); lote += kMesesSimultaneos) {
            const size_t fim = std::min(m_meses.size(), lote + kMesesSimultaneos);
            for (size_t i = lote; i < fim && Succeeded(inicio); ++i) {
                inicio = m_meses[i]->Inicia(*this, m_trava, *m_filtro);
                if (m_meses[i]->thread.joinable())
                    ++iniciados;
            }
            for (size_t i = lote; i < fim; ++i) {
                if (!m_meses[i]->thread.joinable())
                    continue;
                try {
                    m_meses[i]->thread.join();
                } catch (const std::system_error&) {
                    esperaFalhou = true;
                }
            }
        }
        if (iniciados == 0)
            esperaFalhou = true;
        ConfereOrdemDosCOOs();
        // Months that never ran have nothing to say.
        const HRESULT juncao = CCFCheckEmExecucao::JuntaMensagens(m_meses, *m_mensagens);
        if (Succeeded(juncao) && Succeeded(inicio) && !esperaFalhou) {
            CCFCheckBase::AdicionaMensagemEm(*m_mensagens, TipoMensagem::Cabecalho, Formata(T::FimSecao, kSecao));
            return inicio;
        }
        if (Failed(inicio))
            return inicio;
        if (Failed(juncao))
            return juncao;
        return E_UNEXPECTED;
    }();
    return m_resultado;
}
