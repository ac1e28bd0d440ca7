#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "base/text/Formata.h"
#include "data/access/CFBaseParaRotinas.h"
#include "data/files/CFArquivos.h"
#include "data/records/CFArray.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/RegistrosManutencao.h"

class CCFCheckBuffer;

// Base of every check of the integrity checker. A check reads the table files of one company and reports what it
// finds as messages; it never writes, locks or repairs a file, and it never throws for what it finds.
//
// A facade makes it, lends it the run's connection, its message list and the thread's buffer holder, starts it and
// runs Executa on the check's own thread. The check touches nothing of another thread's but the connection.
class CCFCheckBase : public CCFBaseParaRotinas {
public:
    CCFCheckBase() = default;
    CCFCheckBase(const CCFCheckBase&) = delete;
    CCFCheckBase& operator=(const CCFCheckBase&) = delete;
    ~CCFCheckBase() override;

    // Returns 0 at once, adding nothing, when the filter does not select the check's section. A failure means that
    // the run cannot be trusted: a table could not be made, a control file opened or a thread started.
    virtual HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro) = 0;

    // What ends a check once a file of its thread could not be opened or read for a cause that is not the file's own
    // (CCFVigiaAcesso): from then on what it would find may be only what it could not read. AdicionaMensagem throws it
    // while such a failure is kept on the thread; whoever keeps the watch catches it and fails the run with that
    // cause. Not a std::exception, so that no handler of the check's own takes it.
    struct LeituraInterrompida {};

    void SetListaMensagens(CCFArray<CCFDadosTipoMensagem>* lista) { m_ListaMensagens = lista; }
    void SetBuffer(CCFCheckBuffer* buffer) { m_Buffer = buffer; }
    void SetNivelTexto(uint8_t nivel) { m_NivelTexto = nivel; }
    uint8_t GetNivelTexto() const { return m_NivelTexto; }
    // Held around every call to the run's connection, which all the threads of a run share.
    void SetTravaConexao(std::mutex* trava) { m_TravaConexao = trava; }
    // The first day of the month that a monthly check covers.
    void SetDataPeriodo(CCFDataEx data) { m_DataPeriodo = data; }
    CCFDataEx GetDataPeriodo() const { return m_DataPeriodo; }

    // The most errors and warnings that one file reports. Past them the walk of the file stops and says so once, and
    // the check goes on with the next file, so that a damaged or grown file cannot fill the host's memory.
    static constexpr uint32_t kMaximoFalhasArquivo = 1000;

    // An empty text is dropped, and so is an error or warning past the most that a file reports, and a table that
    // will not open or start said again: every record that needs it would say it, and use up the file's faults. A
    // progress message (a file, period or section that begins or ends) starts the count again.
    // An error or warning said while a file is walked names it (ArquivoEmVerificacao). Throws LeituraInterrompida.
    void AdicionaMensagem(uint8_t nivel, std::string_view texto);
    static void AdicionaMensagemEm(CCFArray<CCFDadosTipoMensagem>& lista, uint8_t nivel, std::string_view texto,
                                   std::string_view arquivo = {});
    template <class... Argumentos>
    static std::string FormataMensagem(std::string_view formato, const Argumentos&... argumentos) {
        return Formata(formato, argumentos...);
    }

protected:
    // The file being walked, from its opening to the end of its walk.
    class ArquivoEmVerificacao {
    public:
        ArquivoEmVerificacao(CCFCheckBase& check, std::string nome) : m_check(check) {
            m_check.m_arquivoVerificado = std::move(nome);
        }
        ArquivoEmVerificacao(const ArquivoEmVerificacao&) = delete;
        ArquivoEmVerificacao& operator=(const ArquivoEmVerificacao&) = delete;
        ~ArquivoEmVerificacao() { m_check.m_arquivoVerificado.clear(); }

    private:
        CCFCheckBase& m_check;
    };

    HRESULT OnInicializa() override;

    // Whether the file being walked has reported the most faults it may; a walk then calls EncerraArquivoEsgotado.
    bool ArquivoEsgotado() const { return m_falhasArquivo >= kMaximoFalhasArquivo; }
    // Says that the walk of the file stops here, with the number of its records left unread: an error when an error
    // was among the faults counted, else a warning.
    void EncerraArquivoEsgotado(int64_t restantes);

    CCFDataEx m_DataPeriodo;
    uint8_t m_NivelTexto = TipoMensagem::Aviso;
    int64_t m_PosicaoRegistro = 0;  // the first value of every "Registro na posição" message
    uint32_t m_PeriodoArquivo = 0;  // the day, month or sequence of the period file being walked
    CCFArray<CCFDadosTipoMensagem>* m_ListaMensagens = nullptr;
    CCFArquivos m_Arquivos;
    CCFCheckBuffer* m_Buffer = nullptr;
    std::mutex* m_TravaConexao = nullptr;

private:
    uint32_t m_falhasArquivo = 0;                        // errors and warnings since the last progress message
    uint32_t m_errosArquivo = 0;                         // the errors among them
    std::set<std::string, std::less<>> m_tabelasFalhas;  // the failures of tables said since then
    std::string m_arquivoVerificado;
};
