# file 4910 of ZPHServer
 field gauge config service report request 74777
access batch channel query service host pool index token module role report warning 56870
query queue socket metric trace host level 72134
module audit role rollback pool metric field commit server interval timeout queue patch thread 59866
pool channel schema handler query window agent channel report trace host port trace retry 10087
batch module report schema batch token schema 54638
index stream warning gauge query retry window trace rollback module user agent port 21808
pool metric client response 30521
host debug batch client metric value service query socket update value user buffer 25420
service session channel serv