/*
 * Gathers in one source file the CF_DEFINE_OBJETO expansions for the ERP data objects named below.
 * Price tables and users, which declare CF_OBJETO and hold a list, have their line here. Flat
 * objects such as stock balances, units of measure and salespeople declare no CF_OBJETO and have
 * none.
 */
#include "data/records/DefineObjeto.h"
#include "erp/records/CFDFDadosAtoCotepe.h"
#include "erp/records/CFDFDadosCertificado.h"
#include "erp/records/CFDFDadosCondicaoPagto.h"
#include "erp/records/CFDFDadosEmissorECF.h"
#include "erp/records/CFDFDadosEquipamento.h"
#include "erp/records/CFDFDadosInicializacao.h"
#include "erp/records/CFDFDadosMarcaModelo.h"
#include "erp/records/CFDFDadosNotaFiscal.h"
#include "erp/records/CFDFDadosPosicaoFinanceira.h"
#include "erp/records/CFDFDadosProdutoGrade.h"
#include "erp/records/CFDFDadosProdutoServico.h"
#include "erp/records/CFDFDadosTabelaPreco.h"
#include "erp/records/CFDFDadosUsuario.h"

CF_DEFINE_OBJETO(CCFDFDadosInicializacaoIn);
CF_DEFINE_OBJETO(CCFDFDadosInicializacaoOut);
CF_DEFINE_OBJETO(CCFDFDadosUsuario);
CF_DEFINE_OBJETO(CCFDFDadosCondicaoPagto);
CF_DEFINE_OBJETO(CCFDFDadosTabelaPreco);
CF_DEFINE_OBJETO(CCFDFDadosProdutoServico);
CF_DEFINE_OBJETO(CCFDFDadosProdutoGrade);
CF_DEFINE_OBJETO(CCFDFDadosEmissorECF);
CF_DEFINE_OBJETO(CCFDFDadosNotaFiscal);
CF_DEFINE_OBJETO(CCFDFDadosAtoCotepe);
CF_DEFINE_OBJETO(CCFDFDadosEquipamento);
CF_DEFINE_OBJETO(CCFDFDadosMarcaModelo);
CF_DEFINE_OBJETO(CCFDFDadosPosicaoFinanceira);
CF_DEFINE_OBJETO(CCFDFDadosCertificado);
