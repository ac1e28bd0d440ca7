/*
 * Has the printer's library write a fiscal file, brings it to its standard path and tidies the
 * folder afterwards. Each public operation passes its printer call as a function to GeraArquivo,
 * directly for the binary memories or through GeraArquivoTexto for the text files, which also
 * refuses blank ones and settles the signature line. GeraArquivo compares the folder before and
 * after the call, so nothing else should write this printer's files there meanwhile. Every refusal
 * goes through RegistraErro into the access object's last error.
 */
#include "ui/devices/ecf/CFControleArquivosECF.h"

#include <algorithm>
#include <set>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "base/text/CFArquivoTexto.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"
#include "printer/MsgImpressora.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/framework/util/MsgTela.h"

namespace {

// A maker's library may return before its file is there.
constexpr int kTentativasCopia = 30;
// With 30 attempts, a file that does not appear is waited for 30 x 250 ms, or 7.5 seconds, before
// the operation gives up.
constexpr std::chrono::milliseconds kPausaCopia{250};

}  // namespace

bool CCFControleArquivosECF::GeraArquivoLMFCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                  std::string& arquivo) {
    // The range and its type are captured here, which lets one path serve calls with different
    // parameters; GeraArquivo supplies the printer, the names and the string that receives the
    // path written.
    return GeraArquivoTexto(TipoArquivo::MFCotepe, arquivo, [&](auto& impressora, auto* nomes, auto* gerado) {
        return impressora.GerarArquivoLMFCotepe(primeiro, ultimo, tipo, /*simplificada=*/false, nomes, gerado);
    });
}

bool CCFControleArquivosECF::GeraArquivoMFDCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                  std::string& arquivo) {
    return GeraArquivoTexto(TipoArquivo::MFDCotepe, arquivo, [&](auto& impressora, auto* nomes, auto* gerado) {
        return impressora.GerarArquivoMFDCotepe(primeiro, ultimo, tipo, nomes, gerado);
    });
}

bool CCFControleArquivosECF::GeraArquivoMFDEspelho(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                   std::string& arquivo) {
    return GeraArquivoTexto(TipoArquivo::MFDEspelho, arquivo, [&](auto& impressora, auto* nomes, auto* gerado) {
        return impressora.GerarArquivoMFDEspelho(primeiro, ultimo, tipo, nomes, gerado);
    });
}

bool CCFControleArquivosECF::GeraArquivoTDMCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                  std::string& arquivo) {
    return GeraArquivoTexto(TipoArquivo::TDM, arquivo, [&](auto& impressora, auto* nomes, auto* gerado) {
        return impressora.GerarArquivoTDMCotepe(primeiro, ultimo, tipo, nomes, gerado);
    });
}

bool CCFControleArquivosECF::GeraArquivoMFBinario(std::string& arquivo) {
    // A pointer to a member function fits the same function type, with the printer as the object
    // it is called on. Going straight to GeraArquivo skips the blank test and the signature, which
    // are meant for text.
    return GeraArquivo(TipoArquivo::MFBinario, arquivo, &CCFConexaoImpressora::GerarArquivoLMFBinarioTotal);
}

bool CCFControleArquivosECF::GeraArquivoMFDBinario(std::string& arquivo) {
    return GeraArquivo(TipoArquivo::MFDBinario, arquivo, &CCFConexaoImpressora::GerarArquivoMFDBinarioTotal);
}

std::set<std::string> CCFControleArquivosECF::ArquivosDaImpressora(const std::string& pasta,
                                                                   const std::string& numeroSerie) {
    std::set<std::string> arquivos;
    // A folder that cannot be listed has nothing of this printer's, and its failure is the generation's to tell.
    std::vector<std::string> nomes;
    // An empty serial number is refused because it is found in every name: the whole folder would
    // pass as the printer's, and the cleaning in GeraArquivo works from this list.
    if (numeroSerie.empty() || !platform::Attempt([&] { nomes = platform::ListFiles(pasta); }))
        return arquivos;
    for (std::string& nome : nomes)
        if (nome.find(numeroSerie) != std::string::npos)
            arquivos.insert(std::move(nome));
    return arquivos;
}

bool CCFControleArquivosECF::GeraArquivo(TipoArquivo tipo, std::string& arquivo, const Geracao& geracao) {
    CCFConexaoImpressora& impressora = *m_acesso.GetConexaoImpressora();
    if (impressora.ExisteCupomFiscalAberto())
        return RegistraErro(Msg::CupomAbertoImpedeOperacao);
    CCFControlePathECF nomes(GetDiretorioDestino());
    // Serial number and printer clock go into the names, so both are needed before anything is
    // generated.
    if (!impressora.NumeroSerie(nomes.m_numeroSerie) || !impressora.DataHoraAtualImpressora(nomes.m_dataHora))
        return RegistraErro(impressora.GetCodigoUltimoErro());
    const std::string pasta = GetDiretorioDestino();
    // Must be taken before the generation, since only the difference from this list may be removed
    // later.
    const std::set<std::string> antes = ArquivosDaImpressora(pasta, nomes.m_numeroSerie);
    std::string gerado;
    const bool gerouNaImpressora = geracao(impressora, &nomes, &gerado);
    // Kept at once, because the copying and cleaning that follow come before the error is
    // registered.
    const NumeroMensagem erroImpressora = gerouNaImpressora ? 0 : impressora.GetCodigoUltimoErro();
    arquivo = nomes.GetPath(tipo);
    // RegistraErro returns false, so an empty path records its message and stops the chain before
    // the copy. A failed copy has recorded its own.
    const bool gerou = gerouNaImpressora && (!arquivo.empty() || RegistraErro(Msg::ImpressoraRespostaInvalida)) &&
                       CopiaArquivoGerado(gerado, arquivo);
    // The library writes files of its own on the way to the one asked for (a download of a range, a dump of both
    // memories, its own copy of the text), all named after the printer and unsigned. Beside the signed file they
    // would pass for the system's files, so whatever this generation added is gone again but the file it gives.
    for (const std::string& nome : ArquivosDaImpressora(pasta, nomes.m_numeroSerie)) {
        const std::string caminho = ConcatenaPath(pasta, nome);
        // A name that was there before stays, even if the library wrote over it. With A before and
        // A, B and C after, C being the file asked for, B goes; if the operation failed, C goes
        // too. The paths are compared without regard to case, so a different spelling does not
        // cost the result.
        if (!antes.contains(nome) && !(gerou && IgualSemCaixa(caminho, arquivo)))
            platform::Attempt([&] { platform::RemoveFile(caminho); });
    }
    // Only a printer failure is registered here; the reasons for the others are already in place
    // and would be overwritten.
    return gerouNaImpressora ? gerou : RegistraErro(erroImpressora);
}

bool CCFControleArquivosECF::GeraArquivoTexto(TipoArquivo tipo, std::string& arquivo, const Geracao& geracao) {
    if (!GeraArquivo(tipo, arquivo, geracao))
        return false;
    // A period without documents leaves the library's file empty; signed, it would hold a signature of nothing.
    if (CCFArquivoTexto texto; texto.LeArquivo(arquivo) &&
                               std::ranges::all_of(texto.GetLinhas(), [](const std::string& linha) {
                                   // Lines of blanks and tabs count as empty, and a file with no
                                   // lines at all passes the test as well. One that cannot be read
                                   // skips this block and goes on to the signature step.
                                   return linha.find_first_not_of(" \t") == std::string::npos;
                               })) {
        platform::RemoveFile(arquivo);
        return RegistraErro(Msg::ArquivoECFSemDocumentos);
    }
    // Unsigned does not mean untouched: an EAD line already at the end of the library's file is
    // taken off.
    const bool gravou = m_assinar ? GerarAssinaturaEAD(arquivo, /*separada=*/false) : RetiraAssinaturaEAD(arquivo);
    return gravou || RegistraErro(Msg::ArquivoEletronicoNaoGravado);
}

// Waits only for the source to appear. Once it exists, the copy is tried a single time, and its
// failure ends the operation without using the remaining attempts.
bool CCFControleArquivosECF::CopiaArquivoGerado(const std::string& gerado, const std::string& arquivo) {
    for (int tentativa = 0; tentativa < kTentativasCopia; ++tentativa) {
        if (!platform::FileExists(gerado)) {
            GravaTrace("(%i) - Arquivo de origem não encontrado: %s\n", tentativa, gerado);
            platform::Sleep(kPausaCopia);
            continue;
        }
        // The library may have written straight to the standard path; there is then nothing to
        // copy, and the file must not be copied onto itself.
        if (gerado == arquivo)
            return true;
        const auto erro = platform::ErrorOf([&] { platform::CopyFile(gerado, arquivo, platform::IfExists::Replace); });
        if (erro == platform::SystemError::None)
            return true;
        GravaTrace("(%i) - Falha a mover arquivos: %s para %s\n", erro, gerado, arquivo);
        return RegistraErro(Msg::ArquivoEletronicoNaoGravado);
    }
    return RegistraErro(Msg::ArquivoOuPastaNaoEncontrado);
}

// Looks at the last line alone. A file that is empty or does not end in an EAD line is left as it
// is, and that counts as success.
bool CCFControleArquivosECF::RetiraAssinaturaEAD(const std::string& arquivo) {
    CCFArquivoTexto texto;
    if (!texto.LeArquivo(arquivo))
        return false;
    const std::span<const std::string> linhas = texto.GetLinhas();
    if (linhas.empty() || !linhas.back().starts_with("EAD"))
        return true;
    std::string conteudo;
    // The rest is rebuilt line by line, each with its line end: A, B and EAD become A and B. The
    // span refers to the text object's lines, so that object must live until here.
    for (const std::string& linha : linhas.first(linhas.size() - 1))
        conteudo += linha + NewLine();
    return platform::Attempt([&] { platform::ReplaceFile(arquivo, conteudo); });
}

// Clears the previous error before setting the new one, and returns false so that callers can fail
// and give the reason in one statement.
bool CCFControleArquivosECF::RegistraErro(NumeroMensagem mensagem) {
    CCFDadosErro* erro = m_acesso.GetConexoes()->GetUltimoErro();
    erro->Limpar();
    erro->SetAviso(mensagem, 0);
    return false;
}
