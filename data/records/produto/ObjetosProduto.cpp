/*
 * Expands CF_DEFINE_OBJETO for three product classes in one source file, after including the
 * header of each.
 */
#include "data/records/DefineObjeto.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosProdutoServicoClassificacao.h"
#include "data/records/produto/CFDadosTabelaPreco.h"

CF_DEFINE_OBJETO(CCFDadosProdutoServicoClassificacao);
CF_DEFINE_OBJETO(CCFDadosProdutoServico);
CF_DEFINE_OBJETO(CCFDadosTabelaPreco);
