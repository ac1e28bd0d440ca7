#pragma once

#include "data/records/empresa/CFDadosUsuario.h"
#include "ui/admin/consulta/CFConsultaCadastroDlg.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"

// The look-up dialogs of the registers, each the list of its DescricaoCadastro. The customers and the users are also
// filtered by the words of a name.
using CCFConsultaClienteDlg = CCFConsultaCadastroDlg<CCFDadosCliente>;
using CCFConsultaCondicaoPagtoDlg = CCFConsultaCadastroDlg<CCFDadosCondicaoPagto>;
using CCFConsultaECFDlg = CCFConsultaCadastroDlg<CCFDadosEmissorECF>;
using CCFConsultaEquipamentoDlg = CCFConsultaCadastroDlg<CCFDadosEquipamento>;
using CCFConsultaFilialDlg = CCFConsultaCadastroDlg<CCFDadosFilial>;
using CCFConsultaFormaPagtoDlg = CCFConsultaCadastroDlg<CCFDadosFormaPagto>;
using CCFConsultaMarcaModeloDlg = CCFConsultaCadastroDlg<CCFDadosMarcaModelo>;
using CCFConsultaMensagemDlg = CCFConsultaCadastroDlg<CCFDadosMensagem>;
using CCFConsultaTabelaPrecoDlg = CCFConsultaCadastroDlg<CCFDadosTabelaPreco>;
using CCFConsultaUsuarioDlg = CCFConsultaCadastroDlg<CCFDadosUsuario>;
using CCFConsultaVendedorDlg = CCFConsultaCadastroDlg<CCFDadosVendedor>;
