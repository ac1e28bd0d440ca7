#pragma once

// From the stored registers that the ERP supplies to their interface records. Each overwrites the whole destination,
// which must own no blocks. Child lists, and texts that lie in another file, are left to the caller.

#include "data/files/records/RegCadastros.h"
#include "data/files/records/RegCliente.h"
#include "data/files/records/RegEmissorECF.h"
#include "data/files/records/RegEmpresa.h"
#include "data/files/records/RegPagamento.h"
#include "data/files/records/RegUsuario.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosEquipamento.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/cadastro/CFDadosMensagem.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/empresa/CFDadosEmpresa.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "data/records/mestre/CFDadosConfiguracoes.h"

void RegToPs(const REG_CF_EMPRESA& reg, _REG_CF_EMPRESAPS* ps);
void RegToPs(const REG_CF_CONFIGURACOES& reg, _REG_CF_CONFIGURACOESPS* ps);
void RegToPs(uint32_t posicao, const REG_CF_FILIAL& reg, _REG_CF_FILIALPS* ps);

// The password comes out unmasked.
void RegToPs(uint32_t posicao, const REG_CF_USUARIO& reg, _REG_CF_USUARIOPS* ps);
void RegToPs(const REG_CF_USUARIO_FILIAL& reg, _REG_CF_USUARIO_FILIALPS* ps);
void RegToPs(const REG_CF_USUARIO_PERMISSAO& reg, _REG_CF_USUARIO_PERMISSAOPS* ps);
// For the given user, whomever the interface record names.
void PsToReg(uint32_t ponteiroUsuario, const _REG_CF_USUARIO_PERMISSAOPS& ps, REG_CF_USUARIO_PERMISSAO* reg);

void RegToPs(uint32_t posicao, const REG_CF_VENDEDOR& reg, _REG_CF_VENDEDORPS* ps);
void RegToPs(uint32_t posicao, const REG_CF_CLIENTE& reg, _REG_CF_CLIENTEPS* ps);

void RegToPs(uint32_t posicao, const REG_CF_FORMA_PAGAMENTO& reg, _REG_CF_FORMA_PAGAMENTOPS* ps);
void RegToPs(uint32_t posicao, const REG_CF_CONDICAO_PAGAMENTO& reg, _REG_CF_CONDICAO_PAGAMENTOPS* ps);
void RegToPs(const REG_CF_CONDICAO_PAGAMENTO_PARCELAS& reg, _REG_CF_CONDICAO_PAGAMENTO_PARCELASPS* ps);

void RegToPs(uint32_t posicao, const REG_CF_EMISSOR_ECF& reg, _REG_CF_EMISSOR_ECFPS* ps);
void RegToPs(const REG_CF_EMISSOR_ECF_ALIQUOTA& reg, _REG_CF_EMISSOR_ECF_ALIQUOTAPS* ps);

void RegToPs(uint32_t posicao, const REG_CF_MENSAGEM& reg, _REG_CF_MENSAGEMPS* ps);
void RegToPs(uint32_t posicao, const REG_CF_EQUIPAMENTO& reg, _REG_CF_EQUIPAMENTOPS* ps);
void RegToPs(uint32_t posicao, const REG_CF_MARCA_MODELO& reg, _REG_CF_MARCA_MODELOPS* ps);
