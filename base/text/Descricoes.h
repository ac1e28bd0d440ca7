#pragma once

#include <cstdint>
#include <string>

// The texts that screens, reports and fiscal files show for the values of Codigos.h. An unknown value, or several bits
// at once, gives the empty text.

std::string GetSiglaTipoProdutoServico(char codigo);
std::string GetSiglaIPPT(char codigo);
std::string GetSiglaIAT(char codigo);
std::string GetSiglaTipoPessoa(char codigo);
std::string GetSiglaIndicadorPagamento(uint8_t codigo);

std::string GetDescricaoTipoProdutoServico(char codigo);
std::string GetDescricaoIPPT(char codigo);
std::string GetDescricaoTipoPagamento(uint8_t codigo);
std::string GetDescricaoSituacaoCupom(uint8_t codigo);
std::string GetDescricaoSituacaoItem(uint8_t codigo);
std::string GetDescricaoOrigemVenda(uint8_t codigo);
std::string GetDescricaoTipoMovimentoCaixa(uint8_t codigo);
std::string GetDescricaoTipoParcelamentoTEF(uint8_t codigo);
std::string GetDescricaoSituacaoTransacaoTEF(uint8_t codigo);
std::string GetDescricaoTipoTransacaoTEF(uint8_t codigo);
std::string GetDescricaoTipoReducaoZ(uint8_t codigo);
std::string GetDescricaoManualAutomatico(uint8_t codigo);
std::string GetDescricaoTipoOperacao(uint16_t codigo);
std::string GetDescricaoTipoTotalizador(uint8_t codigo);

// Any other letter reads as not taxed.
std::string GetDescricaoSituacaoTributaria(char codigo);

// The short form is a letter and the indentation of the level.
std::string GetDescricaoTipoMensagem(uint8_t codigo, bool abreviada);

std::string GetDescricaoSimNao(bool valor);
std::string GetDescricaoTrueFalse(bool valor);
