#include "data/files/CFArqChamadas.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <span>

#include <zlib.h>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/CFArqMarca.h"
#include "data/files/CFEscopoMetodo.h"
#include "data/files/MsgArquivos.h"
#include "data/records/Transmissao.h"
#include "platform/Clock.h"
#include "platform/File.h"
#include "platform/FileSystem.h"

namespace {

constexpr int kGrupos = CF_MARCA_BASE_LOCAL + 1;

#pragma pack(push, 1)
struct CabecalhoSlot {
    uint32_t crc;  // of the rest of the slot, as far as its answer goes
    uint32_t tamanhoResposta;
    std::array<uint8_t, 16> chave;
    uint64_t sequencia;
    uint64_t ordem;  // one more than the bucket's newest when written; 0 in a slot never written
    uint8_t resposta;
    uint8_t cFiller[3];
    uint32_t segundos;  // when it was written, in seconds of the Unix epoch; 0 from a host of an older build
};
#pragma pack(pop)
static_assert(sizeof(CabecalhoSlot) == CCFArqChamadas::kCabecalhoSlot);

constexpr size_t kTamanhoBalde = CCFArqChamadas::kPorBalde * CCFArqChamadas::kTamanhoSlot;

using Slot = std::array<uint8_t, CCFArqChamadas::kTamanhoSlot>;

thread_local CCFArqChamadas::Escopo* t_escopo = nullptr;

uint32_t PrimeiroBalde(const std::array<uint8_t, 16>& chave) {
    uint64_t espalhada = 0;
    std::memcpy(&espalhada, chave.data(), sizeof espalhada);
    return static_cast<uint32_t>(espalhada % CCFArqChamadas::kBaldes);
}

// The start of the i-th bucket where a key may lie: its own, then the ones after it.
uint64_t InicioDoBalde(const std::array<uint8_t, 16>& chave, uint32_t i) {
    return uint64_t{(PrimeiroBalde(chave) + i) % CCFArqChamadas::kBaldes} * kTamanhoBalde;
}

uint32_t Agora() {
    const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(platform::Now().time_since_epoch()).count();
    return static_cast<uint32_t>(std::clamp<int64_t>(segundos, 1, UINT32_MAX));
}

uint32_t Crc(const Slot& slot, const CabecalhoSlot& cabecalho) {
    const size_t fim = CCFArqChamadas::kCabecalhoSlot + cabecalho.tamanhoResposta;
    return static_cast<uint32_t>(::crc32(0, slot.data() + sizeof(uint32_t), static_cast<uInt>(fim - sizeof(uint32_t))));
}

// The slot's header when it holds a whole identity; a slot never written, or torn by a power cut, holds none.
std::optional<CabecalhoSlot> LeCabecalho(const Slot& slot) {
    CabecalhoSlot cabecalho;
    std::memcpy(&cabecalho, slot.data(), sizeof cabecalho);
    if (cabecalho.ordem == 0 || cabecalho.tamanhoResposta > CCFArqChamadas::kMaiorResposta ||
        Crc(slot, cabecalho) != cabecalho.crc)
        return std::nullopt;
    return cabecalho;
}

// Whether the slot, which holds no whole identity, holds that of the call as its operation wrote it. Only the answer is
// written outside an operation, over the same identity, so a slot torn there keeps the key and the sequence of a call
// that stands; its answer is lost.
bool RespostaRasgada(const Slot& slot, const IdentidadeChamada& identidade) {
    CabecalhoSlot cabecalho;
    std::memcpy(&cabecalho, slot.data(), sizeof cabecalho);
    return cabecalho.ordem != 0 && cabecalho.chave == identidade.chave && cabecalho.sequencia == identidade.sequencia;
}

void Sela(Slot& slot, CabecalhoSlot cabecalho, std::string_view resposta) {
    slot.fill(0);
    cabecalho.tamanhoResposta = static_cast<uint32_t>(resposta.size());
    if (!resposta.empty())
        std::memcpy(slot.data() + sizeof cabecalho, resposta.data(), resposta.size());
    std::memcpy(slot.data(), &cabecalho, sizeof cabecalho);
    cabecalho.crc = Crc(slot, cabecalho);
    std::memcpy(slot.data(), &cabecalho.crc, sizeof cabecalho.crc);
}

std::array<Slot, CCFArqChamadas::kPorBalde> LeBalde(const platform::File& arquivo, uint64_t inicio) {
    std::array<Slot, CCFArqChamadas::kPorBalde> balde{};
    std::vector<uint8_t> bytes(kTamanhoBalde);
    const size_t lidos = arquivo.ReadAt(inicio, bytes);
    std::memcpy(balde.data(), bytes.data(), lidos);
    return balde;
}

std::string SoResultado(HRESULT hr) {
    CCFEscritorMensagem resposta;
    resposta.Escreve(hr);
    return std::move(resposta.Bytes());
}

}  // namespace

CCFArqChamadas::Escopo::Escopo(const IdentidadeChamada& identidade, bool procura)
    : m_identidade(identidade), m_procura(procura), m_anterior(std::exchange(t_escopo, this)) {}

CCFArqChamadas::Escopo::~Escopo() {
    t_escopo = m_anterior;
}

std::string CCFArqChamadas::NomeArquivo(std::string_view diretorio, int grupo) {
    return ConcatenaPath(diretorio, Formata("XXCHAMADAS%d.DAT", grupo));
}

void CCFArqChamadas::AoConcluir(std::string_view diretorio, int grupo) {
    Escopo* escopo = t_escopo;
    if (!escopo || escopo->m_achada)
        return;
    const std::string nome = NomeArquivo(diretorio, grupo);
    platform::File arquivo(nome, platform::OpenMode::OpenOrCreate);
    const IdentidadeChamada& identidade = escopo->m_identidade;
    const uint32_t agora = Agora();

    // The client's own slot, wherever it lies; else the oldest of the first bucket that holds one free or written
    // longer ago than kRecente; else the oldest of its own bucket. A slot never written is the oldest of all.
    struct Escolha {
        uint64_t inicio = 0;
        size_t slot = 0;
        uint64_t maisNova = 0;
    };
    std::optional<Escolha> propria, livre, primeira;
    for (uint32_t b = 0; b < kVizinhos && !propria; ++b) {
        const uint64_t inicio = InicioDoBalde(identidade.chave, b);
        const auto balde = LeBalde(arquivo, inicio);
        std::array<uint64_t, kPorBalde> ordens{};
        std::array<uint32_t, kPorBalde> segundos{};
        for (size_t i = 0; i < balde.size(); ++i) {
            const auto cabecalho = LeCabecalho(balde[i]);
            ordens[i] = cabecalho ? cabecalho->ordem : 0;
            segundos[i] = cabecalho ? cabecalho->segundos : 0;
            if (cabecalho && cabecalho->chave == identidade.chave)
                propria = Escolha{inicio, i, 0};
        }
        const auto maisVelha = static_cast<size_t>(std::ranges::min_element(ordens) - ordens.begin());
        const uint64_t maisNova = std::ranges::max(ordens);
        if (propria) {
            propria->maisNova = maisNova;
            break;
        }
        const Escolha aqui{inicio, maisVelha, maisNova};
        if (b == 0)
            primeira = aqui;
        // Over the clock's steps back too: a slot written "later" than now is no old one.
        const bool velha = ordens[maisVelha] == 0 ||
                           (segundos[maisVelha] <= agora && agora - segundos[maisVelha] >= kRecente.count());
        if (!livre && velha)
            livre = aqui;
    }
    if (!propria && !livre)
        GravaTrace("Identidades de chamadas recentes em todos os baldes vizinhos de %s: a mais antiga é esquecida",
                   nome);
    const Escolha escolha = propria ? *propria : livre ? *livre : *primeira;
    const uint64_t maisNova = escolha.maisNova;
    const uint64_t posicao = escolha.inicio + escolha.slot * kTamanhoSlot;
    Slot slot;
    Sela(slot,
         {.chave = escopo->m_identidade.chave,
          .sequencia = escopo->m_identidade.sequencia,
          .ordem = maisNova + 1,
          .resposta = static_cast<uint8_t>(Resposta::Nenhuma),
          .segundos = agora},
         {});
    CCFArqIntencao::PreparaAlteracao(nome, arquivo, posicao, slot.size(), arquivo.Size());
    arquivo.WriteAt(posicao, slot);
    // A call of steps made again may write the slot where its first sending's identity was found.
    if (std::ranges::find(escopo->m_gravadas, std::pair(nome, posicao)) == escopo->m_gravadas.end())
        escopo->m_gravadas.emplace_back(nome, posicao);
}

HRESULT CCFArqChamadas::AoMarcar(std::string_view diretorio) {
    Escopo* escopo = t_escopo;
    // Once the call has stood as an operation, with its identity, it is applied anew: the identity is its own.
    if (!escopo || !escopo->m_procura || escopo->Gravada())
        return S_OK;
    if (escopo->m_achada)
        return Falha(Msg::ChamadaJaFeita);
    const IdentidadeChamada& identidade = escopo->m_identidade;
    std::optional<platform::FileError> falha;
    std::optional<std::pair<std::string, uint64_t>> refeita;
    try {
        for (int grupo = 0; grupo < kGrupos && !escopo->m_achada && !refeita; ++grupo) {
            const std::string nome = NomeArquivo(diretorio, grupo);
            if (!platform::FileExists(nome))
                continue;
            const platform::File arquivo(nome, platform::OpenMode::Read);
            std::vector<std::pair<uint64_t, Slot>> slots;
            for (uint32_t b = 0; b < kVizinhos; ++b) {
                const uint64_t inicio = InicioDoBalde(identidade.chave, b);
                const auto balde = LeBalde(arquivo, inicio);
                for (size_t i = 0; i < balde.size(); ++i)
                    slots.emplace_back(inicio + i * kTamanhoSlot, balde[i]);
            }
            for (const auto& [posicao, slot] : slots) {
                const auto cabecalho = LeCabecalho(slot);
                const bool rasgada = !cabecalho && RespostaRasgada(slot, identidade);
                if (!rasgada &&
                    (!cabecalho || cabecalho->chave != identidade.chave || cabecalho->sequencia != identidade.sequencia))
                    continue;
                const auto tipo = rasgada ? Resposta::Nenhuma : static_cast<Resposta>(cabecalho->resposta);
                if (tipo != Resposta::Guardada && CCFEscopoMetodo::ChamadaEmPassos()) {
                    refeita = {nome, posicao};
                    break;
                }
                escopo->m_achada =
                    Achada{.tipo = tipo,
                           .resposta = tipo == Resposta::Guardada
                                           ? std::string(reinterpret_cast<const char*>(slot.data()) + kCabecalhoSlot,
                                                         cabecalho->tamanhoResposta)
                                           : std::string()};
                break;
            }
        }
    } catch (const platform::FileError& erro) {
        falha = erro;
    }
    if (refeita && !falha) {
        // The steps that stood are known again by their contents as the call is made again; its answer goes here.
        GravaTrace("Chamada de passos repetida, feita antes sem resposta, encontrada na pasta %s: é feita de novo",
                   diretorio);
        escopo->m_gravadas.push_back(std::move(*refeita));
        return S_OK;
    }
    if (falha) {
        GravaTrace("Erro ao procurar a chamada repetida na pasta %s (DWORD = %d)", diretorio, falha->Code());
        escopo->m_indeterminada = true;
        // The calls' file that could not be read, never the lock that its writer had just taken.
        const HRESULT hr = FalhaDaCausa(falha->Code());
        GuardaArquivoDaFalha(hr, falha->Path());
        return hr;
    }
    if (!escopo->m_achada)
        return S_OK;
    GravaTrace("Chamada repetida já feita antes, encontrada na pasta %s", diretorio);
    return Falha(Msg::ChamadaJaFeita);
}

HRESULT CCFArqChamadas::ForaDeOperacao() {
    Escopo* escopo = t_escopo;
    // Once the call has stood as an operation, with its identity, what it writes after is its own.
    if (!escopo || !escopo->m_procura || escopo->Gravada())
        return S_OK;
    GravaTrace("Chamada repetida sem identidade guardada grava fora de uma operação: recusada");
    escopo->m_indeterminada = true;
    return Falha(Msg::ChamadaSemRespostaAntesDoReinicio);
}

bool CCFArqChamadas::RespostaDeFalha(std::string_view resposta) {
    HRESULT hr = S_OK;
    if (resposta.size() >= sizeof hr)
        std::memcpy(&hr, resposta.data(), sizeof hr);
    return Failed(hr);
}

void CCFArqChamadas::Escopo::GuardaResposta(std::string_view resposta) {
    const bool falhou = RespostaDeFalha(resposta);
    const bool cabe = resposta.size() <= kMaiorResposta;
    for (const auto& [nome, posicao] : m_gravadas) {
        const platform::SystemError erro = platform::ErrorOf([&] {
            platform::File arquivo(nome, platform::OpenMode::ReadWrite);
            Slot slot{};
            arquivo.ReadAt(posicao, slot);
            auto cabecalho = LeCabecalho(slot);
            // Undone with its operation, or taken since by another client.
            if (!cabecalho || cabecalho->chave != m_identidade.chave || cabecalho->sequencia != m_identidade.sequencia)
                return;
            if (falhou) {
                // A slot never written: the call's sending again finds nothing of it, and the slot is free.
                slot.fill(0);
            } else {
                cabecalho->resposta = static_cast<uint8_t>(cabe ? Resposta::Guardada : Resposta::Grande);
                Sela(slot, *cabecalho, cabe ? resposta : std::string_view());
            }
            arquivo.WriteAt(posicao, slot);
        });
        if (erro != platform::SystemError::None)
            GravaTrace("Erro ao guardar a resposta da chamada em %s (DWORD = %d)", nome, erro);
    }
}

CCFArqChamadas::Desfecho CCFArqChamadas::Atende(const ChamadaIdentificada& chamada,
                                                const std::function<std::string()>& executa, std::string& resposta) {
    Escopo escopo(chamada.identidade, chamada.reenviada);
    resposta = executa();
    if (escopo.Gravada()) {
        escopo.GuardaResposta(resposta);
        return Desfecho::Propria;
    }
    if (escopo.Indeterminada()) {
        resposta = SoResultado(Falha(Msg::ChamadaSemRespostaAntesDoReinicio));
        return Desfecho::Recusada;
    }
    const std::optional<Achada>& achada = escopo.GetAchada();
    if (!achada)
        return Desfecho::Propria;
    switch (achada->tipo) {
        case Resposta::Guardada: resposta = achada->resposta; break;
        case Resposta::Grande: resposta = SoResultado(Falha(Msg::RespostaNaoGuardada)); break;
        default: resposta = SoResultado(Falha(Msg::ChamadaFeitaSemResposta)); break;
    }
    return Desfecho::Achada;
}
