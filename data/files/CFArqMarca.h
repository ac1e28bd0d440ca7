#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/Tipos.h"
#include "platform/File.h"

// The groups of tables whose writers exclude one another. The number is part of the lock file's name.
enum GrupoMarca : uint8_t {
    CF_MARCA_MESTRE = 1,
    CF_MARCA_PVDAV = 2,
    CF_MARCA_CONEXAO_TALVO = 3,  // permissions, stock and the other tables that the ERP-connection service writes
    CF_MARCA_EMISSOR_ECF = 4,
    CF_MARCA_CUPOM = 5,  // and the COO log
    CF_MARCA_MAPA_RESUMO = 6,
    CF_MARCA_INTEGRACAO = 7,
    CF_MARCA_TROCA_OPERADOR = 8,
    CF_MARCA_EXPORTACAO = 9,
    CF_MARCA_BASE_LOCAL = 10,  // a whole replica; lives in its work folder
};

// The lock of one group in one folder, held until Desmarcar, the destructor or the death of the process. It excludes
// every other object, of the same thread too: it is not re-entrant. Within an operation (CCFArqIntencao) a lock that is
// released stays with the operation until it ends, and taking it again borrows it.
class CCFArqMarca {
public:
    CCFArqMarca() = default;
    CCFArqMarca(CCFArqMarca&& outra) noexcept
        : m_arquivo(std::move(outra.m_arquivo)),
          m_pasta(std::move(outra.m_pasta)),
          m_emprestada(std::exchange(outra.m_emprestada, false)) {}
    ~CCFArqMarca() { Desmarcar(); }

    // Waits up to 50 seconds, then fails with Msg::MarcaOcupada or Msg::AcessoNegadoAoArquivo; a missing folder is
    // waited for too. A lock that can never be taken, and an object that holds a lock, fail at once. The origin,
    // "Class::Method", goes to the trace. Once taken, the operations that ended with their processes in the folder are
    // undone; when that fails, so does this, with the lock released (for a damaged intent record,
    // Msg::RegistroIntencaoDanificado, the failure's file is the record).
    [[nodiscard]] HRESULT Marcar(std::string_view diretorio, GrupoMarca grupo, std::string_view origem);
    void Desmarcar();

    bool EstaMarcado() const { return m_emprestada || m_arquivo.IsOpen(); }

    // How long Marcar waits for a lock, and whoever else waits for a writer of the folder that may be dying.
    static constexpr std::chrono::milliseconds kEsperaMaxima{50'000};

    // For a writer that finds the lock of a file taken: while this thread holds a group's lock in the file's folder,
    // or in a folder above it (a table's work folder is below its lock's), waits for it as long as Marcar waits, true
    // once taken. Under a group's lock no writer of the group holds a file of it, but one that died may still: the
    // system lets a dead process's locks go one file at a time, its group's lock before the files' as often as not. A
    // file that no lock of the thread covers may be held by a writer at work, which no wait would see end: false at
    // once, as without a group's lock.
    static bool EsperaTravaDeArquivo(platform::File& arquivo);

private:
    // The failure's file is the lock's, whatever the cause.
    HRESULT MarcaArquivo(const std::string& nome, GrupoMarca grupo, std::string_view origem);

    platform::File m_arquivo;
    std::string m_pasta;        // the lock's folder, while it is held or borrowed
    bool m_emprestada = false;  // held by this thread's operation
};
