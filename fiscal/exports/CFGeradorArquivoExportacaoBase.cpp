/*
 * Turns exported data into lines by a layout that the user defined, with separators or with fixed
 * widths. GerarArquivo sets the order: check the layout, create the subclass's reading object,
 * load the data, compose the lines, write. A step that fails ends the run, so no file is written
 * from incomplete lines. The Append methods look up the mode through m_pExportacao at each call,
 * and therefore work only after GerarArquivo has set it.
 */
#include "fiscal/exports/CFGeradorArquivoExportacaoBase.h"

#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "fiscal/paf/CFLinhas.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"
#include "rules/configuracao/CFTrataDadosExportacao.h"
#include "rules/configuracao/MsgConfiguracao.h"

namespace {

constexpr int kAnosPorSeculo = 100;

// A stored 0 means no separator. It has to become an empty string, since a string of one NUL would
// put that byte into the line.
std::string SeparadorDataHora(const CCFDadosExportacaoCampo& campo) {
    const char separador = campo.GetSeparadorDataHora();
    return separador == 0 ? std::string() : std::string(1, separador);
}

}  // namespace

bool CCFGeradorArquivoExportacaoBase::GerarArquivo(const REG_PARAMETROS_BASE* parametros,
                                                   const CCFDadosExportacao* exportacao) {
    // Set before anything else because the subclass's steps, the formatters and GetNomeArquivo
    // read the layout through it. Only the pointer is kept, and it must not be null.
    m_pExportacao = exportacao;
    // A layout stored before its separator was checked against its fields would write lines that split them.
    if (const CCFDadosExportacaoCampo* campo = CCFTrataDadosExportacao::CampoComSeparador(*exportacao))
        return FalhaCom(*GetConexoes(), Msg::SeparadorNoCampoExportacao,
                        CCFTrataDadosExportacao::TextoCampoComSeparador(*exportacao, *campo));
    // A new object for each run, so nothing read for an earlier export is carried over.
    m_pTipoLeitura = CriaTipoLeitura();
    if (!CarregaDados(parametros))
        return false;
    CCFLinhas linhas;
    return GerarDados(&linhas) && GravarArquivo(linhas);
}

std::string CCFGeradorArquivoExportacaoBase::GetNomeArquivo() {
    if (!m_nomeArquivo.empty())
        return m_nomeArquivo;
    // The time changes between calls, which is why the name is stored once a layout is known:
    // calls at 14:30:59 and 14:31:00 would otherwise name two files. Code VENDAS on 31/05/2024 at
    // 14:30:05 gives VENDAS31052024143005.txt.
    const CCFDataEx agora = CCFDataEx::Agora();
    const std::string codigo = m_pExportacao != nullptr ? ParteDeNome(m_pExportacao->GetCodigo()) : std::string();
    const std::string nome =
        Formata("%s%s%s.txt", codigo, FormataDataCampo(agora.GetData()), FormataHoraCampo(agora.GetHora()));
    const std::string path = ConcatenaPath(GetDiretorioDestino(), nome);
    // Before a layout is given, the name that a file would get now.
    if (m_pExportacao != nullptr)
        m_nomeArquivo = path;
    return path;
}

// Releases what the subclass read before the base class finishes; the base's result is the one
// returned.
HRESULT CCFGeradorArquivoExportacaoBase::OnFinaliza() {
    m_pTipoLeitura.reset();
    return CCFGeradorArquivo::OnFinaliza();
}

bool CCFGeradorArquivoExportacaoBase::GravarArquivo(const CCFLinhas& linhas) {
    return GravaArquivo(linhas, Assinatura::Nenhuma, Msg::ArquivoEletronicoNaoGravado);
}

std::string_view CCFGeradorArquivoExportacaoBase::Separador() const {
    // The view points at the byte inside the layout's own data, so it is valid only as long as the
    // layout is.
    return EhDelimitado() ? std::string_view(&m_pExportacao->GetDados().cSeparador, 1) : std::string_view();
}

// With a separator the field's own size is ignored and only the general limit holds. In
// fixed-width mode a size of 10 stays 10, and one of 300 becomes 259.
int CCFGeradorArquivoExportacaoBase::Largura(const CCFDadosExportacaoCampo& campo) const {
    return EhDelimitado() ? kTamanhoMaximoCampo : std::min<int>(campo.GetTamanho(), kTamanhoMaximoCampo);
}

// The sign is dropped in both modes.
void CCFGeradorArquivoExportacaoBase::AppendValor(std::string& linha, CURRENCY valor,
                                                  const CCFDadosExportacaoCampo& campo) const {
    // The layout's number of decimals gets the same upper limit as the width.
    const int decimais = std::min<int>(campo.GetDecimais(), kTamanhoMaximoCampo);
    linha += FormataValorCampo(valor, decimais, Largura(campo), campo.GetVirgula() == 0, !EhDelimitado());
}

void CCFGeradorArquivoExportacaoBase::AppendInteiro(std::string& linha, int64_t valor,
                                                    const CCFDadosExportacaoCampo& campo) const {
    linha += FormataInteiroCampo(valor, Largura(campo), !EhDelimitado());
}

// A line end, or the separator inside a value, would break the record; they become blanks.
void CCFGeradorArquivoExportacaoBase::AppendTexto(std::string& linha, std::string_view texto,
                                                  const CCFDadosExportacaoCampo& campo) const {
    // Each replaced character becomes exactly one blank, so the length does not change before the
    // width is applied. In delimited mode the trimming comes afterwards and also removes blanks
    // made at the end: with the separator ';', "Rua A;" followed by a line end becomes "Rua A".
    std::string limpo(texto);
    const char separador = m_pExportacao->GetSeparador();
    std::ranges::replace_if(
        limpo, [&](char c) { return c == '\r' || c == '\n' || c == '\0' || (separador != 0 && c == separador); }, ' ');
    linha += EhDelimitado() ? Esquerda(Apara(limpo), kTamanhoMaximoCampo) : FormataTextoCampo(limpo, Largura(campo));
}

void CCFGeradorArquivoExportacaoBase::AppendChar(std::string& linha, char caractere,
                                                 const CCFDadosExportacaoCampo& campo) const {
    // A character of 0 counts as no text. Passed on as it is, it would be treated as a text of one
    // character and turned into a blank.
    AppendTexto(linha, caractere == 0 ? std::string_view() : std::string_view(&caractere, 1), campo);
}

// Never filled or cut.
void CCFGeradorArquivoExportacaoBase::AppendDataHora(std::string& linha, uint32_t dataOuHora,
                                                     const CCFDadosExportacaoCampo& campo) const {
    // Whether the number is a date or a time follows from the field's format alone, so the caller
    // must pass the matching kind. The CCFDataEx below serves just the two formats with a
    // two-digit year; the others format the raw number.
    const std::string separador = SeparadorDataHora(campo);
    const CCFDataEx data(dataOuHora);
    switch (campo.GetFormatoDataHora()) {
        case FormatoDataHoraExportacao::DDMMAA:
            // The remainder leaves the last two digits of the year, and the format keeps a leading
            // zero: 2005 becomes "05". With '/', 20240531 is written as "31/05/24".
            linha += Formata("%02i%s%02i%s%02i", data.GetDia(), separador, data.GetMes(), separador,
                             data.GetAno() % kAnosPorSeculo);
            break;
        case FormatoDataHoraExportacao::AAMMDD:
            linha += Formata("%02i%s%02i%s%02i", data.GetAno() % kAnosPorSeculo, separador, data.GetMes(), separador,
                             data.GetDia());
            break;
        case FormatoDataHoraExportacao::DDMMAAAA: linha += FormataDataDMA(dataOuHora, separador); break;
        case FormatoDataHoraExportacao::AAAAMMDD: linha += FormataDataAMD(dataOuHora, separador); break;
        case FormatoDataHoraExportacao::HHMM: linha += FormataHoraHM(dataOuHora, separador); break;
        case FormatoDataHoraExportacao::HHMMSS: linha += FormataHoraHMS(dataOuHora, separador); break;
        // An unknown format adds nothing to the line.
        default: break;
    }
}
