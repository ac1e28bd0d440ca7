#pragma once

#include <string>
#include <string_view>

#include "base/text/Mensagens.h"

class CCFDadosErro;

// Message boxes over the hook of base/text/Mensagens.h, which also chooses the window that owns them.

// Like ExibeMensagem, with values for the marks of the message's text (see PreencheMensagem).
template <class... Valores>
Resposta ExibeMensagemFormatada(NumeroMensagem numero, EstiloCaixa estilo, const Valores&... valores) {
    bool erro = false;
    const std::string texto = LeTextoMensagem(numero, erro);
    if (erro)
        ExibeMensagemTexto(kCaixaAviso, texto);
    return erro || texto.empty() ? Resposta::Nenhuma : ExibeMensagemTexto(estilo, PreencheMensagem(texto, valores...));
}

// Shows a data error as its TipoErro asks. TipoErro::Erro is the fatal report, and does not return. A host that can't
// be reached, which gives no message number, is said so, in the error's own text when it has one.
void ExibeMensagemErro(uint8_t tipo, HRESULT hr, NumeroMensagem numero, uint32_t componente, std::string_view texto);
void ExibeMensagemErro(const CCFDadosErro& erro);

// Tells a failure that the screen can live with as a warning, whatever kind the error names: its own text, else the
// text of its message number, else that of a host that can't be reached or of the number its result carries, else
// the words that TextoDaFalha has for the result (a busy host, no memory), else the result.
void ExibeMensagemErroComoAviso(const CCFDadosErro& erro);
