#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "check/CFCheckBase.h"
#include "check/CFCheckBuffer.h"
#include "data/records/CFArray.h"
#include "data/records/CFDadosTipoMensagem.h"

class CCFBaseParaRotinas;

// One check of a run on a thread of its own, with its own table buffers and messages, so that the checks of a run
// share nothing but its connection. The owner joins the thread before it lets the connection go.
struct CCFCheckEmExecucao {
    std::unique_ptr<CCFCheckBase> check;
    CCFCheckBuffer buffer;
    CCFArray<CCFDadosTipoMensagem> mensagens;
    HRESULT resultado = S_OK;
    std::string arquivoDaFalha;  // the file that `resultado` met, when one did
    std::thread thread;

    // Readies the buffer and the check on the connection, the base and the settings of `dono`, then starts the thread,
    // which runs the check over the filter and closes the buffer's tables. The filter and the lock outlive the thread.
    // A failure leaves no thread.
    //
    // The thread keeps a watch (CCFVigiaAcesso): once a file could not be opened or read for a cause that is not the
    // file's own, the check ends, and its result is that failure, with the file, whatever it had found, since a
    // record that could not be read is no finding about the data.
    HRESULT Inicia(CCFBaseParaRotinas& dono, std::mutex* travaConexao, const _REG_CF_FILTRO_CHECKPS& filtro);

    // Runs `corpo` as a check's thread does, under a watch and within a read's scope (CCFEscopoMetodo), whatever the
    // thread: the check writes no record file, and one that is missing reads as empty and is not made. Its result, or
    // the failure of access that a file met.
    static HRESULT ExecutaVigiado(const std::function<HRESULT()>& corpo, std::string& arquivoDaFalha);

    // Appends the messages of the checks, whose threads are done, in their order, and then drops the checks. Answers
    // the first failure among them, whose file it keeps for this thread (ArquivoDaFalha).
    static HRESULT JuntaMensagens(std::vector<std::unique_ptr<CCFCheckEmExecucao>>& checks,
                                  CCFArray<CCFDadosTipoMensagem>& mensagens);
};
