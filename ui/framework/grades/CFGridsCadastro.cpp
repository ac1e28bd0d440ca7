/*
 * Defines the columns of the register grids and how each cell gets its text. Most grids hand
 * CCFGridLista a table that pairs a column's description with a function on the record, and need
 * no other code. The cheque grid adds a column drawn from a separate list of marks, and the
 * message grid reaches its messages through a list of positions. The helpers at the top format
 * dates and document numbers, draw the marks and give each kind of message its name and colour.
 */
#include "ui/framework/grades/CFGridsCadastro.h"

#include <QPainter>
#include <algorithm>

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "rules/CFRotinasAuxiliares.h"
#include "ui/framework/controles/edicao/CriticaMascara.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/grades/CFCelulas.h"

namespace {

using enum AlinhamentoColuna;
using Cheque = CCFDadosChequeRecebido;
using Lote = CCFDadosSaldoLoteEstoque;

constexpr uint8_t kProducaoInterna = 1;

constexpr int kColunaMarca = 0;
constexpr int kImagensDaMarca = 3;
// Numbers of images in the strip from DesenhaMarcas, counted from 0: 1 is the tick and 2 the dot.
// Image 0, the empty one, is not used by this grid.
constexpr const char* kImagemMarcado = "1";
constexpr const char* kImagemDesmarcado = "2";

std::string ComoData(uint32_t data) {
    return CCFDataEx(data).GetData("/");
}

// A CPF or a CNPJ as people write it; anything else as it was stored.
std::string ComoCpfCnpj(const std::string& numero) {
    // The length alone picks the mask, and a text with anything but digits is returned untouched.
    // Each 9 in the mask takes the next digit and other characters are copied: 123 under a mask
    // 99-9 would become 12-3. A mask must not hold more 9s than the length it is chosen for, or
    // digito would run past the end.
    const std::string_view mascara = numero.size() == 11   ? CCriticaCPF::kMascara
                                     : numero.size() == 14 ? CCriticaCGC::kMascara
                                                           : std::string_view{};
    if (mascara.empty() || !std::ranges::all_of(numero, [](char c) { return c >= '0' && c <= '9'; }))
        return numero;
    std::string texto;
    auto digito = numero.begin();
    for (const char marca : mascara)
        texto += marca == '9' ? *digito++ : marca;
    return texto;
}

// Nothing, a tick, and a dot.
QImage DesenhaMarcas() {
    constexpr QPoint kVisto[] = {{6, 4}, {8, 7}, {11, 1}};
    // Three images of 6 by 9 pixels side by side, starting at x 0, 6 and 12. The width must stay a
    // multiple of kImagensDaMarca.
    QImage tira(18, 9, QImage::Format_RGB32);
    tira.fill(Qt::white);
    QPainter pintor(&tira);
    // The pen is 2 wide and the tick ends at x 11, the last column of its image, so without the
    // clip it would spill into the dot's.
    pintor.setClipRect(6, 0, 6, 9);
    pintor.setPen(QPen(Qt::darkGreen, 2));
    pintor.drawPolyline(kVisto, std::size(kVisto));
    // The dot lies at x 14, outside the clip, and would not be drawn with it on.
    pintor.setClipping(false);
    pintor.fillRect(14, 4, 2, 2, Qt::gray);
    return tira;
}

// How one kind of message looks: nome is the text of the first column, and a cor of 0 means no
// colour of its own. The colours carry no alpha, which QColor ignores when built from a QRgb.
struct EstiloMensagem {
    uint8_t tipo;
    const char* nome;
    QRgb cor;
};

constexpr EstiloMensagem kEstilosMensagem[] = {
    {TipoMensagem::Erro, "Erro", 0xFF0000},
    {TipoMensagem::Aviso, "Aviso", 0xC8C800},
    {TipoMensagem::Informacao, "Informação", 0x0000FF},
    {TipoMensagem::Cabecalho, "Cabeçalho", 0x00C800},
    {TipoMensagem::Recuo, "\t", 0},
    {TipoMensagem::RecuoDuplo, "\t\t", 0},
};

// A kind missing from the table gets an empty name and no colour, so its message is still shown.
EstiloMensagem GetEstilo(const CCFDadosTipoMensagem& mensagem) {
    const auto* estilo = std::ranges::find(kEstilosMensagem, mensagem.GetTipoMensagem(), &EstiloMensagem::tipo);
    return estilo == std::end(kEstilosMensagem) ? EstiloMensagem{0, "", 0} : *estilo;
}

}  // namespace

// clang-format off
CCFGridCliente::CCFGridCliente() : CCFGridLista("GridCliente", {
    {{"Código", 100}, &CCFDadosCliente::GetCodigo},
    {{"Nome", 250}, &CCFDadosCliente::GetNome},
    {{"CPF/CNPJ", 150}, [](auto& cliente) { return ComoCpfCnpj(cliente.GetCnpjCpf()); }},
    {{"Município", 160}, &CCFDadosCliente::GetNomeCidade},
    {{"UF", 40, Centro}, &CCFDadosCliente::GetSiglaEstado},
}) {}

// A getter can stand as the text of a column, because std::function calls it on the record; what
// it returns must convert to std::string.
CCFGridCondicaoPagto::CCFGridCondicaoPagto() : CCFGridLista("GridCondicaoPagto", {
    {{"Código", 100}, &CCFDadosCondicaoPagto::GetCodigo},
    {{"Nome", 350}, &CCFDadosCondicaoPagto::GetNome},
}) {}

CCFGridFormaPagto::CCFGridFormaPagto() : CCFGridLista("GridFormaPagto", {
    {{"Código", 100}, &CCFDadosFormaPagto::GetCodigo},
    {{"Nome", 350}, &CCFDadosFormaPagto::GetDescricao},
}) {}

// Wide enough for a maker's name, a model such as MP-4000 TH FI and the twenty characters of a serial number.
CCFGridECF::CCFGridECF() : CCFGridLista("GridECF", {
    {{"Código", 60, Direita, TipoColuna::Numero}, &CCFDadosEmissorECF::GetCodigo},
    {{"Marca", 100}, &CCFDadosEmissorECF::GetMarca},
    {{"Modelo", 130}, &CCFDadosEmissorECF::GetModelo},
    {{"Número Serial", 190}, &CCFDadosEmissorECF::GetNumeroSerial},
}) {}

CCFGridFilial::CCFGridFilial() : CCFGridLista("GridFilial", {
    {{"Código", 60}, &CCFDadosFilial::GetCodigo},
    {{"Identificação", 120}, &CCFDadosFilial::GetIdentificacao},
    {{"Nome Fantasia", 120}, &CCFDadosFilial::GetNomeFantasia},
    {{"Razão Social", 200}, &CCFDadosFilial::GetRazaoSocial},
    {{"CPF/CNPJ", 150}, [](auto& filial) { return ComoCpfCnpj(filial.GetCnpjCpf()); }},
    {{"Município", 160}, &CCFDadosFilial::GetCidade},
}) {}

// The identifier is the profile section where the layout is kept, so it must differ between grids.
// A saved layout is matched by column index and count: adding a column discards it, but swapping
// two here would give each the other's saved width and place.
CCFGridMensagem::CCFGridMensagem() : CCFGridLista("GridMensagem", {
    {{"Código", 100}, &CCFDadosMensagem::GetCodigoMensagem},
    {{"Mensagem", 500}, &CCFDadosMensagem::GetTextoMensagem},
}) {}

CCFGridTabelaPreco::CCFGridTabelaPreco() : CCFGridLista("GridTabelaPreco", {
    {{"Código", 100}, &CCFDadosTabelaPreco::GetCodigoTabelaPreco},
    {{"Nome", 300}, &CCFDadosTabelaPreco::GetNomeTabelaPreco},
}) {}

CCFGridVendedor::CCFGridVendedor() : CCFGridLista("GridVendedor", {
    {{"Código", 80}, &CCFDadosVendedor::GetCodigo},
    {{"Nome", 230}, &CCFDadosVendedor::GetNome},
}) {}

CCFGridEquipamento::CCFGridEquipamento() : CCFGridLista("GridEquipamento", {
    {{"Código", 80}, &CCFDadosEquipamento::GetCodigo},
    {{"Descrição", 230}, &CCFDadosEquipamento::GetDescricao},
}) {}

CCFGridMarcaModelo::CCFGridMarcaModelo() : CCFGridLista("GridMarcaModelo", {
    {{"Código", 80}, &CCFDadosMarcaModelo::GetCodigo},
    {{"Descrição", 230}, &CCFDadosMarcaModelo::GetDescricao},
}) {}

// The first column is the one that typing searches, so here a user is found by Apelido and not by
// Nome.
CCFGridUsuario::CCFGridUsuario() : CCFGridLista("GridUsuario", {
    {{"Apelido", 150}, &CCFDadosUsuario::GetApelido},
    {{"Nome", 300}, &CCFDadosUsuario::GetNome},
}) {}

CCFGridAtalhos::CCFGridAtalhos() : CCFGridLista("GridAtalhos", {
    {{"Descrição", 300}, [](auto& atalho) { return CCFRotinasAuxiliares::GetDescricaoComando(atalho.GetComando()); }},
    {{"Atalho", 120}, [](auto& atalho) { return CCFRotinasAuxiliares::AtalhoToString(&atalho); }},
}) {}

// The quantity's function captures this and reads the number of decimals when a cell is drawn, so
// the setter works after construction. In Tipo Produção, 1 reads Interna and any other value, 0
// included, Externa.
CCFGridLocalES::CCFGridLocalES() : CCFGridLista("GridLocalES", {
    {{"Código", 80}, &Lote::GetCodigoTalvoLocal},
    {{"Local", 220}, &Lote::GetNomeLocal},
    {{"Lote", 120}, &Lote::GetNumeroLote},
    {{"Quantidade", 160, Direita, TipoColuna::Valor},
     [this](auto& lote) { return FormataValorDecimais(lote.GetQuantidade(), m_casasDecimaisQuantidade); }},
    {{"Fornecedor", 120}, &Lote::GetNomeForLote},
    {{"Validade", 80, Centro, TipoColuna::Data}, [](auto& lote) { return ComoData(lote.GetLoteDataValidade()); }},
    {{"Fabricação", 80, Centro, TipoColuna::Data}, [](auto& lote) { return ComoData(lote.GetLoteDataFabricacao()); }},
    {{"Volume", 70}, &Lote::GetNomeVolume},
    {{"Tipo Produção", 80, Centro},
     [](auto& lote) { return lote.GetTipoProducao() == kProducaoInterna ? "Interna" : "Externa"; }},
    {{"Número FCI", 120}, &Lote::GetNumeroFCI},
    {{"Conteúdo", 90, Centro}, [](auto& lote) { return lote.GetConteudoImportado() ? "Importado" : ""; }},
    {{"Parcela Imp. Unit.", 90, Direita, TipoColuna::Valor},
     [](auto& lote) { return FormataValorMonetario(lote.GetPIUnitario()); }},
}) {}

// The first column has no text function, and calling an empty one would throw, so GetTextoCelula
// has to answer for it. Its empty title keeps the width at 12, since ColocaColuna widens only
// titled columns, and fixa keeps it out of the configuration menu.
CCFGridRetiradaCheques::CCFGridRetiradaCheques() : CCFGridLista("GridRetiradaCheques", {
    {{.largura = 12, .fixa = true}, nullptr},
    {{"Data", 80, Centro, TipoColuna::Data}, [](auto& cheque) { return ComoData(cheque.GetDataPosicao()); }},
    {{"Valor", 100, Direita, TipoColuna::Moeda},
     [](auto& cheque) { return FormataValorDecimais(cheque.GetVlrRecebido(), 2); }},
    {{"N° Cupom", 100, Direita, TipoColuna::Numero}, [](auto& cheque) { return std::to_string(cheque.GetNumeroCOO()); }},
    {{"Banco", 50}, &Cheque::GetCodigoBanco},
    {{"Agência", 50}, &Cheque::GetNumeroAgencia},
    {{"Conta", 50}, &Cheque::GetNumeroConta},
    {{"N° Cheque", 100}, &Cheque::GetNumeroCheque},
}) {
    // clang-format on
    setItemDelegateForColumn(kColunaMarca, CriaParaQt<CCFBitmapCell>(this, DesenhaMarcas(), kImagensDaMarca));
}

std::string CCFGridRetiradaCheques::GetTextoCelula(int32_t registro, int coluna) {
    if (coluna != kColunaMarca)
        return CCFGridLista::GetTextoCelula(registro, coluna);
    // A cheque past the end of the marks, or a grid without marks, counts as unmarked: with 3
    // marks and 5 cheques, the last two show the dot.
    const bool marcado = m_marcas && registro < m_marcas->GetSize() && m_marcas->GetAt(registro) != 0;
    return marcado ? kImagemMarcado : kImagemDesmarcado;
}

CCFGridTipoMensagem::CCFGridTipoMensagem() {
    SetGridID("GridTipoMensagem");
    SetColunas({{"Tipo Mensagem", 100}, {"Mensagem", 850}});
}

void CCFGridTipoMensagem::OnCarregarArray() {
    const int32_t linhas = m_posicoes ? m_posicoes->GetSize() : 0;
    SetQuantidadeLinhas(linhas);
    // Rows count from 1, so the count is itself the last row: 8 messages go to row 8. The rows
    // must exist first, and an empty list has none to go to.
    if (linhas > 0)
        VaiParaLinha(linhas);
}

// The list of positions is const here and stays as it is; with no messages left, GetMensagem gives
// null for whatever it still holds.
void CCFGridTipoMensagem::Limpar() {
    if (m_mensagens)
        m_mensagens->RemoveAll();
    ResetGrid(true);
}

// Goes from the row to a position and from there to the message: with positions 0 and 2, the
// second row shows the third message. An index outside the messages, such as -1, gives null, which
// the callers turn into an empty cell in the desktop's colour.
const CCFDadosTipoMensagem* CCFGridTipoMensagem::GetMensagem(int32_t registro) const {
    if (!m_mensagens || !m_posicoes || registro >= m_posicoes->GetSize())
        return nullptr;
    const int indice = m_posicoes->GetAt(registro);
    return indice >= 0 && indice < m_mensagens->GetSize() ? &m_mensagens->GetAt(indice) : nullptr;
}

std::string CCFGridTipoMensagem::GetTextoCelula(int32_t registro, int coluna) {
    const CCFDadosTipoMensagem* const mensagem = GetMensagem(registro);
    if (!mensagem)
        return {};
    return coluna == 0 ? GetEstilo(*mensagem).nome : mensagem->GetMensagem();
}

QColor CCFGridTipoMensagem::GetCorTexto(int32_t registro) {
    const CCFDadosTipoMensagem* const mensagem = GetMensagem(registro);
    const QRgb cor = mensagem ? GetEstilo(*mensagem).cor : 0;
    // Since 0 stands for no colour, a style can't ask for pure black this way; the invalid QColor
    // leaves the choice to the desktop.
    return cor != 0 ? QColor(cor) : QColor();
}
