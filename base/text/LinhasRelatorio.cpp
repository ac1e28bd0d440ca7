/*
 * Lays out report text in lines of kColunasRelatorio columns: rules, centred titles, wrapped
 * paragraphs and the heading built from them.
 */
#include "base/text/LinhasRelatorio.h"

#include <algorithm>

#include "base/text/Campos.h"
#include "base/text/Formata.h"

std::string GeraLinhaSeparadora() {
    return std::string(kColunasRelatorio, '-').append(kFimDeLinha);
}

std::string CentralizaLinha(std::string_view texto, char enchimento) {
    // The signed length lets a text that is too wide give a margin of 0. An odd length puts the
    // spare column on the right: 5 letters get 21 before and 22 after, 48 in all.
    const size_t margem = std::max<int64_t>(kColunasRelatorio - std::ssize(texto), 0) / 2;
    return std::string(margem, enchimento)
        .append(texto)
        .append(margem + texto.size() % 2, enchimento)
        .append(kFimDeLinha);
}

std::string QuebraTextoLinhas(std::string_view texto) {
    std::string linhas;
    while (texto.size() > kColunasRelatorio) {
        const std::string_view trecho = texto.substr(0, kColunasRelatorio);
        // The blank at the break is dropped. Without one the line is cut at 48 columns and nothing
        // is lost.
        const size_t branco = trecho.rfind(' ');
        linhas.append(trecho.substr(0, branco)).append(kFimDeLinha);
        texto.remove_prefix(branco == std::string_view::npos ? trecho.size() : branco + 1);
    }
    return linhas.append(texto);
}

void AdicionaCabecalhoRelatorio(std::vector<std::string>& linhas, std::string_view titulo, uint32_t dataInicial,
                                uint32_t dataFinal) {
    // The centred title already ends its line, so the format's own line end leaves an empty line
    // below it, as happens after the rule.
    linhas.push_back(Formata(kFormatoTituloRelatorio, CentralizaLinha(titulo, ' ')));
    if (dataInicial != 0 && dataFinal != 0) {
        linhas.push_back(Formata("Período Solicitado: de %s a %s\r\n", FormataDataDMA(dataInicial, "/"),
                                 FormataDataDMA(dataFinal, "/")));
    }
    linhas.push_back(Formata("%s\r\n", GeraLinhaSeparadora()));
}
