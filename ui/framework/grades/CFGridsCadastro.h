#pragma once

#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosEquipamento.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/cadastro/CFDadosMensagem.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cupom/CFDadosCupomCheque.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/estoque/CFDadosSaldoLoteEstoque.h"
#include "data/records/mestre/CFDadosAtalho.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "ui/framework/grades/CFGridConsulta.h"

// The grids of the registers. Each is only its table of columns.
struct CCFGridCliente : CCFGridLista<CCFDadosCliente> {
    CCFGridCliente();
};
struct CCFGridCondicaoPagto : CCFGridLista<CCFDadosCondicaoPagto> {
    CCFGridCondicaoPagto();
};
struct CCFGridFormaPagto : CCFGridLista<CCFDadosFormaPagto> {
    CCFGridFormaPagto();
};
struct CCFGridECF : CCFGridLista<CCFDadosEmissorECF> {
    CCFGridECF();
};
struct CCFGridFilial : CCFGridLista<CCFDadosFilial> {
    CCFGridFilial();
};
struct CCFGridMensagem : CCFGridLista<CCFDadosMensagem> {
    CCFGridMensagem();
};
struct CCFGridTabelaPreco : CCFGridLista<CCFDadosTabelaPreco> {
    CCFGridTabelaPreco();
};
struct CCFGridVendedor : CCFGridLista<CCFDadosVendedor> {
    CCFGridVendedor();
};
struct CCFGridEquipamento : CCFGridLista<CCFDadosEquipamento> {
    CCFGridEquipamento();
};
struct CCFGridMarcaModelo : CCFGridLista<CCFDadosMarcaModelo> {
    CCFGridMarcaModelo();
};
struct CCFGridUsuario : CCFGridLista<CCFDadosUsuario> {
    CCFGridUsuario();
};
struct CCFGridAtalhos : CCFGridLista<CCFDadosAtalho> {
    CCFGridAtalhos();
};

// The lots of a product, by location.
class CCFGridLocalES : public CCFGridLista<CCFDadosSaldoLoteEstoque> {
public:
    CCFGridLocalES();

    void SetCasasDecimaisQuantidade(uint8_t casas) { m_casasDecimaisQuantidade = casas; }

private:
    uint8_t m_casasDecimaisQuantidade = 0;
};

// The cheques in the drawer, of which the user marks those to withdraw.
class CCFGridRetiradaCheques : public CCFGridLista<CCFDadosChequeRecebido> {
public:
    CCFGridRetiradaCheques();

    // One byte for each cheque, not 0 when it is marked. The list stays its owner's.
    void SetMarcas(const CCFArray<uint8_t>* marcas) { m_marcas = marcas; }

    std::string GetTextoCelula(int32_t registro, int coluna) override;

private:
    const CCFArray<uint8_t>* m_marcas = nullptr;
};

// What a long routine has reported, coloured by kind. Both lists stay their owner's.
class CCFGridTipoMensagem : public CCFGridConsulta {
public:
    CCFGridTipoMensagem();

    void SetListaTipoMensagem(CCFArray<CCFDadosTipoMensagem>* mensagens) { m_mensagens = mensagens; }
    // For each row, the index of its message.
    void SetListaPosicaoMensagem(const CCFArray<int>* posicoes) { m_posicoes = posicoes; }

    // The last row becomes the current one, in view, so that the latest message shows and the keys start from it.
    void OnCarregarArray();
    // Also empties the list of messages.
    void Limpar();

    std::string GetTextoCelula(int32_t registro, int coluna) override;

private:
    QColor GetCorTexto(int32_t registro) override;
    const CCFDadosTipoMensagem* GetMensagem(int32_t registro) const;

    CCFArray<CCFDadosTipoMensagem>* m_mensagens = nullptr;
    const CCFArray<int>* m_posicoes = nullptr;
};
