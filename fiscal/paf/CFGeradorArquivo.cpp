/*
 * Writes prepared lines to a text file, with an optional EAD signature line at its end, and gives
 * generators their folder, file name and number helpers. GravaArquivo passes the lines to
 * EscreveLinhas, which refuses them or replaces the file through EscreveConteudo, and then turns
 * the reason for a failure into the connection's last error.
 */
#include "fiscal/paf/CFGeradorArquivo.h"

#include "base/GravacaoDoTrabalho.h"
#include "base/Progresso.h"
#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFGeradorMD5.h"
#include "fiscal/paf/CFLinhas.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"

namespace {

constexpr size_t kBytesPorEscrita = 256 * 1024;

// Digests the text while writing it, so that signing needs no second read of the file.
void EscreveConteudo(platform::File& arquivo, const CCFLinhas& linhas, bool assinar) {
    CCFResumoParcial resumo;
    std::string pendente;
    uint64_t escritos = 0;
    const auto descarrega = [&] {
        // The digest takes the same bytes in the same order as the file; text written past this
        // step would make the signature disagree with the content.
        arquivo.WriteAt(escritos, platform::AsBytes(pendente));
        escritos += pendente.size();
        if (assinar)
            resumo.Acrescenta(pendente);
        pendente.clear();
    };
    for (const std::string& linha : linhas) {
        pendente.append(linha).append(CCFGeradorArquivo::NewLine());
        if (pendente.size() >= kBytesPorEscrita)
            descarrega();
    }
    // Writes what stayed below the block size. It has to come before the digest is concluded.
    descarrega();
    if (!assinar)
        return;

    ResumoMD5 md5;
    // `pendente` is empty by now and receives the signature line, which goes after the content and
    // is not part of the digest. Throwing makes EscreveLinhas report the failure.
    if (!resumo.Conclui(md5) || !CCFGeradorMD5::GeraLinhaEAD(md5, pendente))
        throw platform::FileError(platform::SystemError::GeneralFailure, arquivo.Path(), "não foi possível assinar");
    arquivo.WriteAt(escritos, platform::AsBytes(pendente));
}

}  // namespace

bool CCFGeradorArquivo::GerarAssinaturaEAD(std::string_view nome, bool separada) {
    return separada ? CCFGeradorMD5::AssinaArquivoEADSeparado(nome, AlteraExtensao(nome, ".TXT"))
                    : CCFGeradorMD5::AssinaArquivoEAD(nome);
}

std::string CCFGeradorArquivo::GerarMD5Arquivo(std::string_view nome) {
    std::string md5;
    return CCFGeradorMD5::GeraMD5Arquivo(nome, md5) ? md5 : std::string();
}

bool CCFGeradorArquivo::EscreveLinhas(std::string_view nome, const CCFLinhas& linhas, Assinatura assinatura,
                                      std::string* falha) {
    if (const auto& excesso = linhas.GetExcesso()) {
        if (falha)
            *falha = TextoDoExcesso(*excesso);
        return false;
    }
    if (!GravacaoPermitida()) {
        if (falha)
            *falha = LeTextoMensagem(Msg::TrabalhoCancelado);
        return false;
    }
    // Has to be asked before the replacement, after which a file of this name may exist either
    // way. It decides whether a failure may remove the file.
    const bool existia = platform::GetFileInfo(nome).has_value();
    try {
        platform::ReplaceFileWith(
            nome, [&](platform::File& arquivo) { EscreveConteudo(arquivo, linhas, assinatura == Assinatura::EAD); });
        return true;
    } catch (const platform::FileError& erro) {
        if (falha)
            *falha = TextoDaFalhaDeGravacao(nome, erro);
    }
    // A sync that fails after the rename leaves a whole file that may not survive a crash. Reported as not written,
    // it must not be found as if it were.
    if (!existia)
        platform::Attempt([&] { platform::RemoveFile(nome); });
    return false;
}

std::string CCFGeradorArquivo::ParteDeNome(std::string_view texto) {
    std::string parte(texto);
    std::ranges::replace_if(
        parte, [](uint8_t c) { return c == '/' || c == '\\' || c < ' ' || c == '\x7F'; }, '_');
    return parte;
}

std::string CCFGeradorArquivo::GetDiretorioDestino() {
    const std::string pasta =
        ConcatenaPath(ConcatenaPath(GetPathInstalacao(), "Arquivos-Eletronicos"), ParteDeNome(GetEmpresa()));
    // A folder that can't be made shows when the file is written.
    platform::Attempt([&] { platform::CreateFolders(pasta); });
    return pasta;
}

bool CCFGeradorArquivo::GravaArquivo(const CCFLinhas& linhas, Assinatura assinatura, NumeroMensagem mensagem) {
    std::string falha;
    if (EscreveLinhas(GetNomeArquivo(), linhas, assinatura, &falha))
        return true;
    // A stop is looked at first, so it is reported as such even when the lines also held a number
    // too wide.
    if (ProgressoDaThread().Parou())
        return FalhaCom(*GetConexoes(), Msg::TrabalhoCancelado);
    return FalhaCom(*GetConexoes(), linhas.GetExcesso() ? Msg::CampoNaoCabeNoLeiaute : mensagem, falha);
}

std::string CCFGeradorArquivo::TextoDoExcesso(const Leiaute::Excesso& excesso) {
    return PreencheMensagem(LeTextoMensagem(Msg::CampoNaoCabeNoLeiaute), excesso.tipo, excesso.valor, excesso.campo,
                            std::to_string(excesso.largura));
}

int64_t CCFGeradorArquivo::RecuperaNumero(std::string_view texto) {
    // Whole-number division by the currency's scale drops the fraction.
    return ConverteTextoParaCY(texto) / kEscalaCurrency;
}

CURRENCY CCFGeradorArquivo::RecuperaValor(std::string_view texto, bool comPontoDecimal, int decimais) {
    CURRENCY valor = ConverteTextoParaCY(RemoveCaracteres(texto, ","));
    if (!comPontoDecimal) {
        // Builds ten to the power of `decimais`: with 2, "12345" is divided by 100 and gives
        // 123.45; with 0, the value stays whole.
        CURRENCY divisor = 1_cy;
        for (int i = 0; i < decimais; ++i)
            divisor = MultiplicaCY(divisor, 10_cy);
        valor = DivideCY(valor, divisor);
    }
    // One decimal is cut at two places instead, so "1.239" read with its point gives 1.23 for 1 as
    // well as for 2.
    return ArredondaCY(valor, decimais == 1 ? 2 : decimais, ModoArredondamento::Trunca);
}
