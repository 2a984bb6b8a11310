# file 132 of QVXServer
ch metric query query 54862
handler thread warning update error update retry timeout 68659
patch debug gauge warning query gauge record session host timeout field level stream metric 37667
patch cache session record commit 92515
batch access user service patch host port socket access access port response port 38255
agent queue level handler 10528
response level status audit commit retry stream user socket error stream socket server 67795
role debug patch cache 42736
debug user audit service update 32750
audit debug error batch access server pool pool schema 41558
module service gauge trace 84838
value thread status trace error record commit 25090
response table channel request token client 23831
handler session stream commit commit status 48932
table error timeout debug status error server client query 95719
request update counter update buffer client 91768
port port report value metric update commit 9679
thre