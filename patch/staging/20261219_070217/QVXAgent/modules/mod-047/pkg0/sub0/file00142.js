# file 142 of QVXAgent
quest audit value query 7429
client status trace module gauge retry warning cache trace server commit update buffer patch 9957
field trace response stream port debug queue buffer 39854
timeout host level retry schema timeout index 61808
interval channel client host field 92601
report buffer agent service service agent agent access rollback status server 32312
debug server audit session 4802
schema record index warning debug query table socket role window user interval session service 28022
counter status query batch table response level response window pool server 82158
error table query record window audit port rollback value rollback server 57279
port role port host queue 75143
query schema table thread audit trace counter channel retry channel retry user stream 23422
role agent buffer buffer timeout commit audit 32863
window schema pool audit update config server response channel window role 98703
trace field schema window handler 48927
schema report role buffer cache handler update patch module host counter agent value thread 43863
query socket timeout commit warning commit role report level batch timeout field gauge request 98571
stream service channel field server table field patch audit value rollback port client port 44863
module token host rollback patch warning server 38811
query handler role report service record window socket port error request host update pool 84804
schema pool client trace warning service query module retry update handler 65996
field debug record query 17204
error error handler port handler port patch 80507
timeout channel value cache client 79898
buffer handler agent cache role cache record timeout client 2075
schema audit retry server service module window gauge socket pool host debug 64797
buffer metric update index update channel cache client interval stream 99498
response level queue thread thread index host 74111
host record config cache 43010
batch batch warning thread field index counter status host 17563
role port client config gauge access thread thread patch agent debug 48642
report stream thread queue rollback error token config 10817
cache query warning client level 27685
window warning server value trace window socket timeout retry request server server counter 70695
update config commit module agent window service 70864
module timeout host handler level role port gauge metric report 20601
pool agent user gauge value host host a