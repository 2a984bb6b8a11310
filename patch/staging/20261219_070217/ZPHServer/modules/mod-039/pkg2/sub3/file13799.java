# file 13799 of ZPHServer
lue port update trace user client update counter service 83611
timeout agent rollback error gauge token 3122
field schema record counter schema socket pool index thread schema 15128
session response warning table server query 94528
metric thread thread update retry metric report role value user batch token 65416
batch token request status commit stream record batch table metric 60815
index session queue counter host 89112
config session channel handler cache channel response level counter batch counter 8873
pool audit patch access query client rollback commit request agent 51595
index config debug config token 61710
role report level query access 42775
gauge counter request agent metric record timeout socket response user 6155
thread level token socket token index gauge client 31545
service session module session channel value timeout query value host table commit 85112
index service trace retry debug counter error record config level 71666
session status role buffer user interval error metric patch warning warning 60774
index config record update token metric request server debug config report buffer module 69578
access session agent rollback table timeout host record 89682
request window socket metric timeout pool index cache channel gauge port 71789
client queue cache request server record 22577
audit batch thread stream buffer thread 75179
service patch socket agent table server 62684
socket cache report counter handler module module client schema trace window 81817
retry field query level socket port gauge stream thread server user handler 48217
counter user host