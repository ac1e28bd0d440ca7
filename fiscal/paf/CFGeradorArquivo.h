#pragma once

#include <string>
#include <string_view>

#include "data/access/CFBaseParaRotinas.h"
#include "fiscal/paf/MsgPAF.h"

class CCFLinhas;
namespace Leiaute {
struct Excesso;
}

// Base of every class that writes a text file for the tax office or for another system. A generator is initialised,
// asked for its file with its own GerarArquivo, and then for the file's name. It shows no message: after a failure the
// reason is its connection's last error.
class CCFGeradorArquivo : public CCFBaseParaRotinas {
public:
    enum class Assinatura { Nenhuma, EAD };

    // The full path of the file that the generator writes.
    virtual std::string GetNomeArquivo() = 0;

    static std::string NewLine() { return "\r\n"; }

    // Signs a file in place or, with `separada`, into a file beside it with the extension ".TXT". That is refused for a
    // file that has this very extension.
    static bool GerarAssinaturaEAD(std::string_view nome, bool separada);

    // In lower case; empty when the file can't be read.
    static std::string GerarMD5Arquivo(std::string_view nome);

    // Ends each line with NewLine, once the thread's long work may write its file (GravacaoPermitida): after a stop,
    // nothing is written and `falha` tells the stop. The file appears whole, with its signature, or an earlier one
    // stays as it was; after a failure there is no file where there was none, and `falha`, when given, says which file
    // failed and why. Lines that hold a number too wide for its field are refused, and `falha` names the record and the
    // field.
    static bool EscreveLinhas(std::string_view nome, const CCFLinhas& linhas, Assinatura assinatura,
                              std::string* falha = nullptr);

    // Stored text made fit for a file's name: slashes and control characters become '_'.
    static std::string ParteDeNome(std::string_view texto);

    // Both cut instead of rounding, and read a text without digits as 0. RecuperaValor skips commas; without a decimal
    // point, the last `decimais` digits are the fraction.
    static int64_t RecuperaNumero(std::string_view texto);
    static CURRENCY RecuperaValor(std::string_view texto, bool comPontoDecimal, int decimais);

    // That the record was refused for the number, in words.
    static std::string TextoDoExcesso(const Leiaute::Excesso& excesso);

protected:
    // The company's folder of electronic files, without a trailing slash. Created when missing, if it can be.
    std::string GetDiretorioDestino();

    // EscreveLinhas to GetNomeArquivo. A failure leaves `mensagem` in the connection, told with the file and the cause;
    // a number too wide leaves CampoNaoCabeNoLeiaute, told with the record and the field, and a stop TrabalhoCancelado.
    bool GravaArquivo(const CCFLinhas& linhas, Assinatura assinatura,
                      NumeroMensagem mensagem = Msg::ArquivoFiscalNaoGerado);
};
