#pragma once

// From the stored products, prices and stock to their interface records. Each overwrites the whole destination, which
// must own no blocks, and gives it the name block that it has. Child lists are left to the caller.

#include "data/files/records/RegCadastros.h"
#include "data/files/records/RegEstoque.h"
#include "data/files/records/RegProduto.h"
#include "data/files/records/RegProdutoTributos.h"
#include "data/files/records/RegTabelaPreco.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/produto/CFDadosCategoria.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosProdutoServicoClassificacao.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"

// `posicao` is that of the key.
void RegToPs(uint32_t posicao, const REG_CF_PRODUTO_SERVICO& reg, const REG_CF_PRODUTO_SERVICO_CHAVE& chave,
             _REG_CF_PRODUTO_SERVICOPS* ps);
// Adds the item of dimension 1, 2 or 3 to a product that has been converted: its code and, when the item has a
// description, a suffix to the product's name and to its ERP code.
void RegToPs(uint8_t dimensao, const REG_CF_PRODUTO_GRADE_ITEM& item, _REG_CF_PRODUTO_SERVICOPS* ps);

void RegToPs(const REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS& reg, _REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMSPS* ps);
void RegToPs(const REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI& reg, _REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPIPS* ps);
void RegToPs(const REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISS& reg, _REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISSPS* ps);
void RegToPs(const REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS& reg, _REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS* ps);
void RegToPs(const REG_CF_PRODUTO_SERVICO_COMPOSICAO& reg, _REG_CF_PRODUTO_SERVICO_COMPOSICAOPS* ps);
void RegToPs(const REG_CF_PRODUTO_SERVICO_INFO_FISCAL& reg, _REG_CF_PRODUTO_SERVICO_INFO_FISCALPS* ps);
void RegToPs(const REG_CF_PRODUTO_SERVICO_INFO_EXTRA& reg, _REG_CF_PRODUTO_SERVICO_INFO_EXTRAPS* ps);

void RegToPs(uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CLASSIFICACAO& reg,
             _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS* ps);
void RegToPs(uint32_t posicao, const REG_CF_CATEGORIA& reg, _REG_CF_CATEGORIAPS* ps);
void RegToPs(uint32_t posicao, const REG_CF_UNIDADE_MEDIDA& reg, _REG_CF_UNIDADE_MEDIDAPS* ps);

void RegToPs(uint32_t posicao, const REG_CF_TABELA_PRECO& reg, _REG_CF_TABELA_PRECOPS* ps);
void RegToPs(const REG_CF_TABELA_PRECO_ITEM& reg, _REG_CF_TABELA_PRECO_ITEMPS* ps);

void RegToPs(uint32_t posicao, const REG_CF_SALDO_ESTOQUE& reg, _REG_CF_SALDO_ESTOQUEPS* ps);
void RegToPs(uint32_t posicao, const REG_CF_CTRL_ESTOQUE& reg, _REG_CF_CTRL_ESTOQUEPS* ps);
