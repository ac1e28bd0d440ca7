#include "data/files/CFArqEx.h"

#include "base/settings/Paths.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/MsgArquivos.h"
#include "platform/Clock.h"

namespace {

constexpr std::chrono::milliseconds kValidadeBuffer{60'000};
constexpr size_t kBytesBuffer = CCFArqEx::kTamanhoMaximoRegistro;
// A read that does not go on from the previous one is a look-up, and a full buffer would be wasted on it.
constexpr size_t kBytesLeituraAvulsa = 4 * 1024;
// Keeps a damaged position from growing a file without bound.
constexpr uint64_t kTamanhoMaximoArquivo = UINT32_MAX;

// Many counters, so that a thread writing one table does not empty the buffers of those reading others. A file's is
// chosen by its bare name, which is the same however the folder is spelt; files that share one only reread more.
std::array<std::atomic<uint64_t>, 251> g_gravacoes;

std::atomic<uint64_t>& GravacoesDe(const std::string& nome) {
    return g_gravacoes[std::hash<std::string>{}(ExtraiNomeArquivo(nome)) % g_gravacoes.size()];
}

}  // namespace

void CCFArqEx::DescartaBuffers() {
    for (auto& gravacoes : g_gravacoes)
        ++gravacoes;
}

void CCFArqEx::DescartaBuffersDe(const std::string& nome) {
    ++GravacoesDe(nome);
}

HRESULT CCFArqEx::Abrir(const std::string& nome, ModoArquivo modo, uint32_t tamanhoRegistro, Criacao criacao) {
    if (tamanhoRegistro == 0 || tamanhoRegistro > kTamanhoMaximoRegistro) {
        // Of the file named here, not of the one before.
        const HRESULT recusa = ::Falha(Msg::AberturaInvalida);
        GuardaArquivoDaFalha(recusa, nome);
        return recusa;
    }
    const HRESULT hr = Aponta(nome, modo, criacao);
    m_tamanhoRegistro = tamanhoRegistro;
    return Failed(hr) ? hr : AbrirArquivo();
}

std::string CCFArqEx::GetCabecalho() const {
    return std::string(m_tamanhoRegistro, '\0');
}

HRESULT CCFArqEx::OnAberto() {
    m_gravacoes = &GravacoesDe(GetNome());
    return m_tamanhoRegistro == 0 ? Falha(Msg::AberturaInvalida) : S_OK;
}

void CCFArqEx::OnGravado() {
    DescartaBuffersDe(GetNome());
}

HRESULT CCFArqEx::Conta(uint32_t& quantidade) {
    quantidade = 0;
    uint64_t tamanho = 0;
    CF_RETORNA_SE_FALHA(Mede(tamanho));
    quantidade = static_cast<uint32_t>(std::clamp<uint64_t>(tamanho / m_tamanhoRegistro, 1, UINT32_MAX) - 1);
    return S_OK;
}

int64_t CCFArqEx::GetQuantidadeRegistros() {
    const int64_t tamanho = GetLength();
    return tamanho < 0 ? -1 : tamanho / m_tamanhoRegistro - 1;
}

HRESULT CCFArqEx::VerificaPosicao(uint32_t posicao) {
    if (posicao == 0)
        return Falha(Msg::PosicaoInvalidaNoArquivo);
    uint32_t quantidade = 0;
    CF_RETORNA_SE_FALHA(Conta(quantidade));
    return posicao <= quantidade ? S_OK : Falha(Msg::FimDeArquivo);
}

HRESULT CCFArqEx::Le(int64_t posicao, void* registro) {
    if (!EstaNoBuffer(posicao))
        CF_RETORNA_SE_FALHA(EncheBuffer(posicao));
    std::memcpy(registro, &m_buffer[(posicao - m_primeiroNoBuffer) * m_tamanhoRegistro], m_tamanhoRegistro);
    return S_OK;
}

bool CCFArqEx::EstaNoBuffer(int64_t posicao) const {
    return NoBuffer(posicao) != nullptr && platform::Uptime() <= m_validoAte;
}

HRESULT CCFArqEx::EncheBuffer(int64_t posicao) {
    CF_RETORNA_SE_FALHA(AbrirArquivo());
    if (posicao < 0 || posicao > UINT32_MAX)
        return Falha(posicao < 0 ? Msg::PosicaoInvalidaNoArquivo : Msg::FimDeArquivo);
    if (!m_buffer)
        m_buffer = std::make_unique_for_overwrite<uint8_t[]>(kBytesBuffer);

    const bool emSequencia = m_registrosNoBuffer > 0 && posicao == m_primeiroNoBuffer + m_registrosNoBuffer;
    const size_t registros =
        std::max<size_t>(1, (emSequencia ? kBytesBuffer : kBytesLeituraAvulsa) / m_tamanhoRegistro);
    m_primeiroNoBuffer = posicao;
    m_registrosNoBuffer = 0;
    // Taken before the read, so that a write that races with it leaves the buffer stale.
    m_gravacoesAoEncher = *m_gravacoes;
    m_validoAte = platform::Uptime() + kValidadeBuffer;

    size_t lidos = 0;
    CF_RETORNA_SE_FALHA(LeBytes(posicao * m_tamanhoRegistro, {m_buffer.get(), registros * m_tamanhoRegistro}, lidos));
    m_registrosNoBuffer = static_cast<int64_t>(lidos / m_tamanhoRegistro);
    return m_registrosNoBuffer > 0 ? S_OK : Falha(Msg::FimDeArquivo);
}

std::vector<uint8_t> CCFArqEx::SobreArmazenados(uint64_t inicio, std::span<const uint8_t> anteriores,
                                                std::span<const uint8_t> bytes) const {
    const size_t tamanho = m_tamanhoRegistro;
    if (!m_selado || m_deFora || tamanho <= CCFGeradorMD5::kTamanhoSelo || inicio % tamanho != 0)
        return {};
    std::vector<uint8_t> ajustados;
    const size_t inicioSelo = tamanho - CCFGeradorMD5::kTamanhoSelo;
    // Only whole records: a write of a part of one, or over a record cut short, has no seal of its own to keep.
    for (size_t at = 0; at + tamanho <= bytes.size() && at + tamanho <= anteriores.size(); at += tamanho) {
        const std::span<const uint8_t> armazenado = anteriores.subspan(at, tamanho);
        const bool lacuna = std::ranges::all_of(armazenado, [](uint8_t b) { return b == 0; });
        if (lacuna || CCFGeradorMD5::ValidaMD5Registro(armazenado.data(), tamanho))
            continue;
        if (ajustados.empty())
            ajustados.assign(bytes.begin(), bytes.end());
        std::copy_n(armazenado.begin() + inicioSelo, CCFGeradorMD5::kTamanhoSelo, ajustados.begin() + at + inicioSelo);
    }
    return ajustados;
}

HRESULT CCFArqEx::GravaRegistro(uint32_t& posicao, const void* registro) {
    return GravaRegistros(posicao, registro, 1);
}

HRESULT CCFArqEx::AcrescentaRegistros(const void* registros, size_t quantidade, uint32_t& primeira) {
    primeira = 0;
    return quantidade == 0 ? S_OK : GravaRegistros(primeira, registros, quantidade);
}

HRESULT CCFArqEx::GravaRegistros(uint32_t& posicao, const void* registros, size_t quantidade) {
    uint64_t tamanho = 0;
    CF_RETORNA_SE_FALHA(Mede(tamanho));
    const uint64_t inteiros = tamanho / m_tamanhoRegistro;
    const uint64_t destino = posicao != 0 ? posicao : std::max<uint64_t>(inteiros, 1);
    const uint64_t inicio = destino * m_tamanhoRegistro;
    const std::span bytes(static_cast<const uint8_t*>(registros), quantidade * m_tamanhoRegistro);
    if (inicio + bytes.size() > kTamanhoMaximoArquivo)
        return Falha(Msg::PosicaoInvalidaNoArquivo);
    // A torn last record is dropped; but in a file shorter than one record the bytes are those of a short record 0,
    // which GravaRegistroZero may write, and they stay.
    const uint64_t fim = inteiros != 0 ? inteiros * m_tamanhoRegistro : tamanho;

    CF_RETORNA_SE_FALHA(destino < inteiros ? RegravaBytes(inicio, bytes) : Estende(fim, inicio, bytes));
    posicao = static_cast<uint32_t>(destino);
    return S_OK;
}

HRESULT CCFArqEx::GravaRegistroZero(const void* dados, size_t tamanho) {
    CF_RETORNA_SE_FALHA(AbrirArquivo());
    if (tamanho > m_tamanhoRegistro)
        return Falha(Msg::PosicaoInvalidaNoArquivo);
    return RegravaBytes(0, {static_cast<const uint8_t*>(dados), tamanho});
}
