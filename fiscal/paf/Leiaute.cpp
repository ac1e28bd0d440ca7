/*
 * Builds one line of a tax record from its table of fields and the values given for them.
 * ComporLinha walks the fields in table order, and AcrescentaCampo turns each value into text,
 * fits it to the width, blanks what would break the record and appends it. Numbers too wide are
 * reported through the caller's Excesso, which must be looked at before the line is used.
 */
#include "fiscal/paf/Leiaute.h"

#include "base/money/Moeda.h"
#include "base/text/Campos.h"
#include "base/text/Texto.h"

namespace Leiaute {
namespace {

std::string TextoDoConteudo(const Campo& campo, const Conteudo& conteudo) {
    // The sign and punctuation are taken out after formatting, so with two decimals 1234,50
    // becomes "123450" as Valor, then "000123450" in a width of 9, and "1234,50" as ValorVirgula.
    const auto valorSem = [&](std::string_view sinais) {
        return RemoveCaracteres(FormataValorDecimais(conteudo.numero, conteudo.decimais.value_or(campo.decimais)),
                                sinais);
    };
    const auto dataOuHora = static_cast<uint32_t>(conteudo.numero);
    switch (campo.formato) {
        case Texto: return PreencheDireita(conteudo.texto, campo.largura);
        case TextoZeros: return PreencheEsquerda(RemoveMascara(conteudo.texto), campo.largura, '0');
        case Letra: return {static_cast<char>(conteudo.numero)};
        case Numero: return FormataNumero(conteudo.numero, campo.largura, true);
        case Valor: return PreencheEsquerda(valorSem(".,-"), campo.largura, '0');
        case Data: return FormataDataAMD(dataOuHora, "");
        case DataDMA: return FormataDataDMA(dataOuHora, "");
        case Hora: return FormataHoraHMS(dataOuHora, "");
        case TextoLivre: return conteudo.texto;
        case TextoAparado: return Apara(conteudo.texto);
        case TextoSemMascara: return RemoveMascara(conteudo.texto);
        case NumeroLivre: return std::to_string(conteudo.numero);
        case ValorVirgula: return valorSem(".-");
        case ValorComSinal: return valorSem(".");
    }
    return {};
}

bool EhNumero(Formato formato) {
    switch (formato) {
        case Numero:
        case Valor:
        case NumeroLivre:
        case ValorVirgula:
        case ValorComSinal: return true;
        default: return false;
    }
}

void AcrescentaCampo(std::string& linha, std::string_view tipo, char separador, const Campo& campo,
                     const Conteudo& conteudo, std::optional<Excesso>* excesso) {
    std::string texto = TextoDoConteudo(campo, conteudo);
    if (campo.largura != 0 && texto.size() > campo.largura) {
        // Only the first excess is kept, with the text still uncut: 1234 in a width of 3 is
        // reported as "1234", while the line gets "123" and keeps its layout.
        if (EhNumero(campo.formato) && excesso != nullptr && !*excesso)
            *excesso = Excesso{tipo, campo.nome, texto, campo.largura};
        texto.resize(campo.largura);
    }
    // This also turns a Letra whose value is 0 into a blank.
    for (char& c : texto) {
        if (c == '\r' || c == '\n' || c == '\0' || c == separador)
            c = ' ';
    }
    linha += texto;
}

}  // namespace

std::string RemoveMascara(std::string_view texto) {
    return RemoveCaracteres(texto, "./-");
}

std::string ComporLinha(std::string_view tipo, char separador, std::span<const Campo> campos,
                        std::span<const Conteudo* const> conteudos, std::optional<Excesso>* excesso) {
    static const Conteudo kAusente;
    thread_local std::string linha;  // so that the copy that is kept has no spare room
    const std::string_view entreCampos(&separador, separador != '\0' ? 1 : 0);
    linha.assign(entreCampos).append(tipo).append(entreCampos);
    for (size_t i = 0; i < campos.size(); ++i) {
        const Conteudo& conteudo = conteudos[i] != nullptr ? *conteudos[i] : kAusente;
        // A fixed-width record writes an absent field too, from the empty kAusente, or the fields
        // after it would shift; a delimited one leaves nothing between its separators.
        if (conteudo.presente || entreCampos.empty())
            AcrescentaCampo(linha, tipo, separador, campos[i], conteudo, excesso);
        linha += entreCampos;
    }
    return linha;
}

}  // namespace Leiaute
