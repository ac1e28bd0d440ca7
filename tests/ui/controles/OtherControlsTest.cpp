/*
 * Exercises further controls, from shortcut and file boxes to combos, pictures, links and trees,
 * by sending them key, mouse and drop events and reading back their text, pixels, item states or
 * messages. Files that a control needs are written under the installation root, with picture bytes
 * made in memory. The product trees read from a demo shop, and a change to the simulated company
 * has to be imported before the tree shows it. The last test lays many of the controls out in one
 * dialog, checks widths and takes a picture.
 */
#include <QAbstractItemView>
#include <QBuffer>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>

#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "sim/erp/Company.h"
#include "tests/support/data/DemoShop.h"
#include "tests/ui/controles/Form.h"
#include "ui/framework/controles/CFComboBox.h"
#include "ui/framework/controles/CFFontComboBox.h"
#include "ui/framework/controles/CFHyperLink.h"
#include "ui/framework/controles/arvores/CFCheckedTreeCtrl.h"
#include "ui/framework/controles/arvores/CFTreeProdutoServico.h"
#include "ui/framework/controles/arvores/CFTreeView.h"
#include "ui/framework/controles/edicao/CFEditArquivo.h"
#include "ui/framework/controles/edicao/CFEditAtalho.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditHora.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/controles/imagens/CFDibWnd.h"
#include "ui/framework/controles/imagens/CFImageLoader.h"
#include "ui/framework/util/MsgTela.h"

namespace {

using testing::ElementsAre;

std::string Written(std::string_view name, std::string_view content = "x") {
    const std::string path = platform::PathInRoot(name);
    platform::ReplaceFile(path, content);
    return path;
}

// Gives the bytes of the file without touching the disk; the image writer opens the buffer itself.
// An indexed format makes a file with a palette.
std::string RedBitmap(QImage::Format format = QImage::Format_RGB32) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.convertToFormat(format).save(&buffer, "BMP");
    return buffer.data().toStdString();
}

TEST(ShortcutEdit, CapturesWhatCanBeAShortcut) {
    // The steps run in order on one box, so each row starts from what the row before left: Home
    // and Alt+7 clear the captured shortcut, and Tab leaves "Ctrl+C" in place. The stored
    // modifiers add up from Shift 1, Alt 2 and Ctrl 4, so Ctrl+Shift is 5 and Ctrl+Alt is 6; the
    // keypad flag is not kept.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
        int storedKey;
        int storedModifiers;
    } steps[] = {
        {Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+F5", 0x74, 5},
        {Qt::Key_Home, {}, "", 0, 0},
        {Qt::Key_7, Qt::AltModifier, "", 0, 0},
        {Qt::Key_7, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, "Ctrl+Alt+7", '7', 6},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C", 'C', 4},
        {Qt::Key_Tab, {}, "Ctrl+C", 'C', 4},
    };
    Screen screen;
    Form<CCFEditAtalho> form(screen);
    for (const auto& step : steps) {
        screen.Press(step.key, step.modifiers);
        CCFDadosAtalho shortcut;
        form.edit.GetAtalho(&shortcut);
        EXPECT_EQ(form.edit.GetText(), step.shown);
        EXPECT_EQ(shortcut.GetTecla(), step.storedKey);
        EXPECT_EQ(shortcut.GetModificador(), step.storedModifiers);
    }
    EXPECT_EQ(screen.Focus(), "next");
}

TEST(FileEdit, WhatIsToBeReadMustExist) {
    const std::string file = Written("ação.txt");
    const std::string root = platform::InstallationRoot();
    using enum TipoEditArquivo;
    // To be opened, a path has to exist and be of the chosen sort: with folders asked for, the
    // root passes and the file does not. A wildcard pattern passes too, and a path to save to may
    // be new.
    const struct {
        TipoEditArquivo type;
        bool folder;
        std::string path;
        bool accepted;
    } cases[] = {
        {Abrir, false, file, true},        {Abrir, false, root + "/*.txt", true},
        {Abrir, false, file + "x", false}, {Salvar, false, file + "x", true},
        {Abrir, true, root, true},         {Abrir, true, file, false},
    };
    Screen screen;
    for (const auto& c : cases) {
        MessageRecorder messages;
        Form<CCFEditArquivo> form(screen);
        form.edit.SetTipo(c.type);
        form.edit.SetSelecionarDiretorio(c.folder);
        form.edit = c.path;
        screen.Type("\n");
        EXPECT_EQ(screen.Focus(), c.accepted ? "next" : "edit") << c.path;
        // The flag serves as the vector's length: an accepted path expects no message, a refused
        // one exactly one.
        EXPECT_EQ(messages.Texts(), std::vector(!c.accepted, LeTextoMensagem(Msg::ArquivoOuPastaNaoEncontrado)));
    }
}

TEST(FileEdit, TakesAPathFromTheDialogOrFromADrop) {
    const std::string file = Written("a.txt");
    Screen screen;
    Form<CCFEditArquivo> form(screen);
    form.edit.SetDiretorioPadrao(platform::InstallationRoot());
    // Names and patterns alternate between the bars. For Qt each pair becomes one filter:
    // "*.txt;*.log" turns into "(*.txt *.log)", and the "(*.*)" inside the second name gives way
    // to "(*)".
    form.edit.SetFiltro("Textos|*.txt;*.log|Todos (*.*)|*.*||");
    screen.OnNextModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<QFileDialog&>(window);
        EXPECT_EQ(DeQt(dialog.nameFilters().join(u'|')), "Textos (*.txt *.log)|Todos (*)");
        screen.Find<QLineEdit>("fileNameEdit").setText(ParaQt("a.txt"));
        screen.Press(Qt::Key_Return);
    });
    screen.Press(Qt::Key_F4);
    EXPECT_EQ(form.edit.GetText(), file);
    EXPECT_EQ(screen.Focus(), "next");

    // The events hold only a pointer to the MIME data, so it has to outlive them. Of the two
    // dropped files the box takes the first, with its space and accent intact.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(ParaQt("/um é.txt")), QUrl::fromLocalFile(ParaQt("/dois"))});
    QDragEnterEvent enter({4, 4}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QDropEvent drop({4, 4}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(&form.edit, &enter);
    QApplication::sendEvent(&form.edit, &drop);
    EXPECT_EQ(form.edit.GetText(), "/um é.txt");
}

TEST(Combos, FindByNumberAndPreviewFonts) {
    Screen screen;
    // The second number is the top of the unsigned 32-bit range, which would be -1 if read as
    // signed. For a number that no item has, the index is -1.
    CCFComboBox speeds({{"9600", 9600}, {"Máxima", 0xFFFFFFFF}});
    EXPECT_TRUE(speeds.SelecionaDado(0xFFFFFFFF));
    EXPECT_EQ(speeds.GetText(), "Máxima");
    EXPECT_EQ(speeds.GetItemIndex(300), -1);

    Form<CCFFontComboBox> form(screen);
    const auto& preview = screen.Find<QLabel>("amostra");
    form.edit.showPopup();
    screen.Press(Qt::Key_Down);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.font().family(), form.edit.itemText(1));
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_TRUE(form.edit.TaOK());
    form.edit.setEditText(ParaQt("no such font"));
    EXPECT_FALSE(form.edit.TaOK());
}

TEST(Picture, IsCentredAndAnInconsistentFileIsRefused) {
    Screen screen;
    CCFDibWnd picture;
    picture.SetCorFundo(Qt::white);
    picture.resize(40, 40);
    for (const auto format : {QImage::Format_RGB32, QImage::Format_Indexed8}) {
        ASSERT_TRUE(picture.SetBitmap(Written("logo.bmp", RedBitmap(format))));
        // The 20 by 10 picture in a 40 by 40 window starts at x = (40 - 20) / 2 = 10 and y = (40 -
        // 10) / 2 = 15. Its last red pixel is therefore (29, 24), and (30, 25) is background
        // already.
        const QImage shown = picture.grab().toImage();
        EXPECT_EQ(shown.pixelColor(10, 15), Qt::red);
        EXPECT_EQ(shown.pixelColor(29, 24), Qt::red);
        EXPECT_EQ(shown.pixelColor(30, 25), Qt::white);
    }

    const std::string good = RedBitmap();
    const auto with = [&](size_t offset, char byte) { return std::string(good).replace(offset, 1, 1, byte); };
    // An empty file, a bare signature, a file one byte short and a wrong signature come first,
    // then three header fields that disagree with the file's size. In the little-endian header,
    // byte 13 is the top of the offset to the pixels, byte 22 the bottom of the height, which goes
    // from 10 to 11 rows, and byte 21 the top of the width, which grows until the size of a row no
    // longer fits in 32 bits.
    const std::string bad[] = {"",           "BM",          good.substr(0, good.size() - 1), with(0, 'X'), with(13, 1),
                               with(22, 11), with(21, 0x7F)};
    for (const std::string& content : bad) {
        // The pointer difference is the index of the case, for the failure message. A refusal also
        // clears the path of the picture shown before.
        EXPECT_FALSE(picture.SetBitmap(Written("logo.bmp", content))) << &content - bad;
        EXPECT_EQ(picture.GetBitmap(), "");
    }
    EXPECT_FALSE(picture.SetBitmap(platform::PathInRoot("missing.bmp")));
}

TEST(Icons, AreFoundInTheTheme) {
    Screen screen;
    using enum CCFImageLoader::EImage;
    for (const auto kind : {Marcado, Desmarcado, ParcialmenteMarcado, Consulta, ConsultaDesabilitada})
        EXPECT_FALSE(CCFImageLoader::GetImage(kind).pixmap(16).isNull()) << static_cast<int>(kind);
}

TEST(HyperLink, ReportsThatNothingCanOpenItUnlessTheScreenTakesTheClick) {
    Screen screen;
    MessageRecorder messages;
    Form<CCFHyperLink> form(screen, "https://example.invalid/");
    EXPECT_EQ(DeQt(form.edit.text()), "https://example.invalid/");
    // An empty search path keeps the click from finding a program that opens links, whatever the
    // machine has installed. The old value is put back before the checks.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    screen.Click(form.edit);
    int clicks = 0;
    form.edit.SetTratarClick(false);
    form.edit.AoClicar([&] { ++clicks; });
    screen.Click(form.edit);
    qputenv("PATH", path);
    EXPECT_THAT(messages.Texts(), ElementsAre(testing::StartsWith("Unable to open hyperlink:\n\n")));
    EXPECT_FALSE(form.edit.GetVisited());
    EXPECT_EQ(clicks, 1);
}

TEST(CheckedTree, StatesSpreadBothWays) {
    Screen screen;
    Form<CCFCheckedTreeCtrl> form(screen);
    CCFCheckedTreeCtrl& tree = form.edit;
    const auto add = [&](QTreeWidgetItem* parent) { return CCFTreeHelper::InsertItem(tree, nullptr, "item", parent); };
    // Writes the tree as one letter per item, a parent before its children: blank for unticked, x
    // for ticked, - for partly ticked. A partial root with its first child ticked and the second
    // not gives "-x ".
    const auto states = [&] {
        std::string all;
        for (QTreeWidgetItemIterator item(&tree); *item; ++item)
            all += " x-"[static_cast<int>(tree.GetCheck(**item))];
        return all;
    };
    QTreeWidgetItem* const root = add(nullptr);
    QTreeWidgetItem* const first = add(root);
    QTreeWidgetItem* const second = add(root);
    tree.expandAll();

    tree.setCurrentItem(first);
    screen.Type(" ");
    EXPECT_EQ(states(), "-x ");
    const QRect row = tree.visualItemRect(second);
    screen.Click(*tree.viewport(), {row.left() + 8, row.center().y()});
    EXPECT_EQ(states(), "xxx");
    // Deleting a QTreeWidgetItem takes it out of its tree, so this pointer can own an item that
    // the tree shows. The new unticked child makes the root partial, and its removal has to bring
    // the full tick back.
    std::unique_ptr<QTreeWidgetItem> third(add(root));
    EXPECT_EQ(states(), "-xx ");
    third.reset();
    EXPECT_EQ(states(), "xxx");
    // A partial state set on the root does not reach the children, whereas Space on that root
    // unticks the whole branch.
    tree.SetCheck(*root, CheckState::Parcial);
    EXPECT_EQ(states(), "-xx");
    tree.setCurrentItem(root);
    screen.Type(" ");
    EXPECT_EQ(states(), "   ");
}

TEST(TreeView, CalendarAndSearch) {
    Screen screen;
    CCFTreeView tree;
    tree.SetUtilizaMecanismoBusca(true);
    EXPECT_EQ(tree.IncluiDatas("Período", true, 20151215, 20160310, true)->childCount(), 2);
    // December counts from the 15th, 31 - 15 + 1 = 17 days, but March runs to its 31st although
    // the range ends on the 10th. February 2016 has its leap day.
    for (const auto& [text, children] : {std::pair{"2016", 3}, {"12/15", 17}, {"02/16", 29}, {"03/16", 31}})
        EXPECT_EQ(tree.GetItem(text)->childCount(), children) << text;
    EXPECT_TRUE(tree.SelectItem("29/02/16"));
    EXPECT_FALSE(tree.SelectItem("14/12/15"));
    EXPECT_EQ(DeQt(tree.currentItem()->text(0)), "29/02/16");

    // Deleting the year deletes its months and days too, so the search must forget them all or it
    // would reach items that no longer exist.
    std::unique_ptr<QTreeWidgetItem>(tree.GetItem("2015")).reset();
    EXPECT_FALSE(tree.SelectItem("15/12/15"));
    tree.clear();
    EXPECT_FALSE(tree.SelectItem("2016"));
}

TEST(ProductTree, ReadsAClassificationWhenItIsOpened) {
    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
    Form<CCFTreeProdutoServico> form(screen);
    CCFTreeProdutoServico& tree = form.edit;
    tree.SetConexoes(&shop.Server());
    tree.Exibir(true);
    const auto rice = [&] { return tree.findItems(ParaQt("arroz"), Qt::MatchContains | Qt::MatchRecursive); };
    EXPECT_EQ(DeQt(tree.currentItem()->text(0)), "Produtos");
    screen.Press(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_TRUE(rice().isEmpty());

    // An unread classification holds a ".." item in place of its products. Opening it a second
    // time must not read again, or the rice would be listed twice. The parent is fetched first
    // because reading takes the placeholder away.
    for (QTreeWidgetItem* placeholder : tree.findItems(ParaQt(".."), Qt::MatchRecursive)) {
        QTreeWidgetItem* const classification = placeholder->parent();
        for (const bool open : {true, false, true})
            classification->setExpanded(open);
    }
    EXPECT_TRUE(tree.findItems(ParaQt(".."), Qt::MatchRecursive).isEmpty());
    ASSERT_EQ(rice().size(), 1);
    // Each code once: the classification's ERP code is its own, and the rice is listed under its classification.
    EXPECT_EQ(DeQt(rice().front()->text(0)), "101  Arroz Agulhinha 5 kg");
    EXPECT_EQ(DeQt(rice().front()->parent()->text(0)), "1.01  Mercearia");
    tree.setCurrentItem(rice().front());
    EXPECT_EQ(tree.GetPonteiroSelecionado(), shop.Item(demo::kRice));

    // On a classification the tree gives 0 and a message until classifications are accepted; the
    // single message checked at the end shows that the later call was quiet.
    tree.setCurrentItem(rice().front()->parent());
    EXPECT_EQ(tree.GetPonteiroSelecionado(), 0u);
    tree.SetAceitaClassificacao(true);
    EXPECT_NE(tree.GetPonteiroSelecionado(), 0u);
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::ClassificacaoNaoAceita)));
}

// '*' reads the products of the selected classification only, though it opens the classifications below it.
TEST(ProductTree, StarReadsOnlyTheSelectedClassification) {
    DemoShop shop;
    // The rice moves up to the classification that holds the others.
    sim::erp::Change([](sim::erp::Json& company) {
        for (sim::erp::Json& product : company["products"])
            if (product["PonteiroProdutoServico"] == 1001) {
                product["PonteiroTalvoClassificacao"] = 901;
                product["Classificacao"] = "1";
            }
    });
    shop.Import();
    Screen screen;
    Form<CCFTreeProdutoServico> form(screen);
    CCFTreeProdutoServico& tree = form.edit;
    tree.SetConexoes(&shop.Server());
    tree.Exibir(true);
    const auto rice = [&] { return tree.findItems(ParaQt("arroz"), Qt::MatchContains | Qt::MatchRecursive); };
    const auto food = [&] { return tree.findItems(ParaQt("Alimentos"), Qt::MatchContains | Qt::MatchRecursive); };
    ASSERT_EQ(food().size(), 1);
    // The star on the root opens "Alimentos" but leaves its products unread, while the star on
    // "Alimentos" itself reads them.
    screen.Press(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_TRUE(food().front()->isExpanded());
    EXPECT_TRUE(rice().isEmpty());

    tree.setCurrentItem(food().front());
    screen.Press(Qt::Key_Asterisk, Qt::KeypadModifier);
    ASSERT_EQ(rice().size(), 1);
    EXPECT_EQ(rice().front()->parent(), food().front());
    EXPECT_EQ(tree.findItems(ParaQt(".."), Qt::MatchRecursive).size(), 3);
}

// Controle ties a member to the name by which Screen finds it. Enter moves through the boxes in
// the order of the rows, which the text typed by the test relies on.
struct Gallery : CCFDialog {
    Gallery() : CCFDialog("Controles") {
        Monta(Coluna({
            Formulario({{"&Nome:", Controle(name, "name")},
                        {"CNP&J:", Controle(cnpj, "cnpj")},
                        {"&Data:", Linha({Controle(day, "day"), Rotulado("&Hora:", Controle(hour, "hour")),
                                          Rotulado("&Mês:", Controle(month, "month")), Espaco()})},
                        {"&Valor:", Controle(amount, "amount")},
                        {"&Atalho:", Controle(shortcut, "shortcut")},
                        {"A&rquivo:", Controle(file, "file")},
                        {"&Paridade:", Fixo(Controle(parity, "parity"))},
                        {"&Fonte:", Controle(typeface, "font")},
                        {"Suporte:", Controle(link, "link")}}),
            Linha({Controle(tree, "tree"), Controle(logo, "logo")}),
            BotoesOkCancelar(),
        }));
    }

    CCFEdit name{60};
    CCFEditMascara cnpj{TipoCritica::CNPJ};
    CCFEditData day;
    CCFEditHora hour;
    CCFEditData month{CCFTipoData::MesAno};
    CCFEditValor amount;
    CCFEditAtalho shortcut;
    CCFEditArquivo file;
    CCFComboBox parity{{"Ímpar", 1}, {"Par", 2}};
    CCFFontComboBox typeface;
    CCFHyperLink link{"https://example.invalid/"};
    CCFCheckedTreeCtrl tree;
    CCFDibWnd logo;
};

TEST(Controls, AreWideEnoughForTheirContentByDefault) {
    Screen screen;
    Gallery dialog;
    dialog.logo.SetBitmap(Written("logo.bmp", RedBitmap()));
    dialog.file = dialog.logo.GetBitmap();
    QTreeWidgetItem* const root =
        CCFTreeHelper::IncluiDatas(dialog.tree, nullptr, "Período", false, 20160101, 20160301, false);
    // With this child ticked and its sibling not, the root is partly ticked, so the picture holds
    // all three states.
    dialog.tree.SetCheck(*root->child(1), CheckState::Marcado);
    dialog.tree.expandAll();
    screen.Show(dialog);
    // One line goes to each box down to the amount, and the last Enter puts the focus on the
    // shortcut box, which then captures a key with three modifiers.
    screen.Type("São João\n11222333000181\n28082088\n235959\n122016\n888888888,88\n");
    screen.Press(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    for (const char* name : {"cnpj", "day", "hour", "month", "amount", "shortcut"}) {
        const auto& edit = screen.Find<CCFEdit>(name);
        EXPECT_GE(edit.width(), edit.fontMetrics().horizontalAdvance(edit.text() + u'0')) << name;
    }
    screen.Shoot("controles");
}

}  // namespace
