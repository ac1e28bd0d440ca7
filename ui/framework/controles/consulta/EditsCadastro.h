#pragma once

#include "base/Codigos.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosEquipamento.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/cadastro/CFDadosMensagem.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "ui/framework/controles/consulta/CFEditCadastro.h"

// The look-up boxes of the registers. Those with settings of their own add only the setters.

using CCFEditCliente = CCFEditCadastro<CCFDadosCliente>;
// Only conditions that are still valid can be typed, and only those are listed.
using CCFEditCondicaoPagto = CCFEditCadastro<CCFDadosCondicaoPagto>;
using CCFEditFormaPagto = CCFEditCadastro<CCFDadosFormaPagto>;
using CCFEditEquipamento = CCFEditCadastro<CCFDadosEquipamento>;
using CCFEditMensagem = CCFEditCadastro<CCFDadosMensagem>;

// A code names a printer of any branch; the look-up lists those of the branch, or all with 0.
class CCFEditECF : public CCFEditCadastro<CCFDadosEmissorECF> {
public:
    void SetPonteiroFilial(uint32_t filial) { SetParametros({.filial = filial}, false); }
    uint32_t GetPonteiroFilial() const { return GetParametros().filial; }
};

// Cleared, a box that does not accept an empty branch shows the only branch of a company that has one, disabled.
class CCFEditFilial : public CCFEditCadastro<CCFDadosFilial> {
public:
    void AceitarFilialZero(bool aceitar) { m_aceitaFilialZero = aceitar; }
    bool GetAceitaFilialZero() const { return m_aceitaFilialZero; }
    bool EhFilialUnica() const { return m_filialUnica; }

    void SetPosicao(uint32_t posicao);

private:
    bool m_aceitaFilialZero = false;
    bool m_filialUnica = false;
};

// Product tables ('P') and service tables ('S') are separate. A change of kind clears the box.
class CCFEditTabelaPreco : public CCFEditCadastro<CCFDadosTabelaPreco> {
public:
    CCFEditTabelaPreco() { SetParametros({.tipo = TipoProdutoServico::Produto}); }
    void SetTipoProdutoServico(uint8_t tipo) { SetParametros({.tipo = tipo}); }
};

// The sellers of a branch, and those of none. Without a branch and with `qualquerFilial` false, no seller is accepted.
class CCFEditVendedor : public CCFEditCadastro<CCFDadosVendedor> {
public:
    void SetFilial(uint32_t filial, bool qualquerFilial) {
        SetParametros({.filial = filial, .qualquerFilial = qualquerFilial});
    }
};

// Makes (TipoMarcaModelo::Marca, at first) or models. A change of kind clears the box.
class CCFEditMarcaModelo : public CCFEditCadastro<CCFDadosMarcaModelo> {
public:
    CCFEditMarcaModelo() { SetParametros({.tipo = TipoMarcaModelo::Marca}); }
    void SetTipoMarcaModelo(uint8_t tipo) { SetParametros({.tipo = tipo}); }
};
