#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "data/files/CFArqBase.h"

// A file of fixed-length records, as bytes; CCFArqRegistros is the typed form. Record 0 is a header of zeros, or the
// only record of a single-record file, and data records count from 1. A last record that was cut short does not count:
// reading it gives Msg::FimDeArquivo and the next append replaces it.
//
// Reads go through a buffer. They always see what this process has written. What another process wrote is seen after a
// reopen, after this process takes any lock (CCFArqMarca), and otherwise within 60 seconds.
class CCFArqEx : public CCFArqBase {
public:
    static constexpr uint32_t kTamanhoMaximoRegistro = 32 * 1024;

    // A sealed record ends in its seal (CCFGeradorMD5).
    explicit CCFArqEx(uint32_t tamanhoRegistro = 0, bool selado = false)
        : m_tamanhoRegistro(tamanhoRegistro), m_selado(selado) {}

    [[nodiscard]] HRESULT Abrir(const std::string& nome, ModoArquivo modo, uint32_t tamanhoRegistro, Criacao criacao);

    uint32_t GetTamanhoRegistro() const { return m_tamanhoRegistro; }
    // The data records. The second form gives -1 for a file that cannot be opened or lacks even record 0.
    [[nodiscard]] HRESULT Conta(uint32_t& quantidade);
    int64_t GetQuantidadeRegistros();

    [[nodiscard]] HRESULT Le(int64_t posicao, void* registro);

    // Writes at the position or, when that is 0, appends and sets it. A gap before the position reads as zeros. A
    // failed write leaves the record that was there, whatever part of the new one reached the disk.
    //
    // In a file of sealed records, a record written over a stored one whose seal does not hold keeps that seal, so
    // that the check still reports it: whatever of it the writer carried over, a new seal would vouch for what changed
    // it outside the system. A stored record of zeros is a gap that nobody wrote, and takes the new seal. Only a writer
    // whose record comes whole from outside, nothing of the stored one in it, writes through DeFora.
    [[nodiscard]] HRESULT GravaRegistro(uint32_t& posicao, const void* registro);
    // Appends all or none. `primeira` is 0 when there are none.
    [[nodiscard]] HRESULT AcrescentaRegistros(const void* registros, size_t quantidade, uint32_t& primeira);
    // Fewer bytes than a record leave the rest of it as it was. A failed write leaves the record as it was. A whole
    // sealed record keeps a broken stored seal as GravaRegistro says.
    [[nodiscard]] HRESULT GravaRegistroZero(const void* dados, size_t tamanho);

    // Runs grava, a write whose record the caller took whole from outside the stored one (what the ERP delivers, as
    // it delivers it), so that it keeps its new seal over a stored record whose seal did not hold.
    template <class Gravacao>
    [[nodiscard]] HRESULT DeFora(Gravacao&& grava) {
        // Cleared however the write ends, an exception too, or the next writer would seal anew over a broken seal.
        struct Limpa {
            bool& deFora;
            ~Limpa() { deFora = false; }
        };
        m_deFora = true;
        const Limpa limpa{m_deFora};
        return grava();
    }

    // Sends the next read of every object of the process to the disk.
    static void DescartaBuffers();
    // Sends the next read of the file, by any object of the process, to the disk.
    static void DescartaBuffersDe(const std::string& nome);

protected:
    // Fails unless the position is that of a data record of the file.
    HRESULT VerificaPosicao(uint32_t posicao);
    // The record's bytes if the buffer has them and no write has made it stale, else null. Its age is not looked at:
    // in a scan, which moves on to a fresh buffer by itself, asking the clock would cost more than the record.
    const uint8_t* NoBuffer(int64_t posicao) const {
        const int64_t indice = posicao - m_primeiroNoBuffer;
        const bool valido = indice >= 0 && indice < m_registrosNoBuffer && *m_gravacoes == m_gravacoesAoEncher;
        return valido ? m_buffer.get() + indice * m_tamanhoRegistro : nullptr;
    }

private:
    std::string GetCabecalho() const override;
    HRESULT OnAberto() override;
    void OnGravado() override;
    void OnFechado() override { m_registrosNoBuffer = 0; }
    std::vector<uint8_t> SobreArmazenados(uint64_t inicio, std::span<const uint8_t> anteriores,
                                          std::span<const uint8_t> bytes) const override;

    bool EstaNoBuffer(int64_t posicao) const;
    HRESULT EncheBuffer(int64_t posicao);
    HRESULT GravaRegistros(uint32_t& posicao, const void* registros, size_t quantidade);

    uint32_t m_tamanhoRegistro;
    bool m_selado;
    bool m_deFora = false;
    std::atomic<uint64_t>* m_gravacoes = nullptr;  // counts this process's writes to the file

    std::unique_ptr<uint8_t[]> m_buffer;
    int64_t m_primeiroNoBuffer = 0;
    int64_t m_registrosNoBuffer = 0;
    uint64_t m_gravacoesAoEncher = 0;
    std::chrono::milliseconds m_validoAte{};
};
