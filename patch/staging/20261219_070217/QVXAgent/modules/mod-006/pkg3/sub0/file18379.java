# file 18379 of QVXAgent
commit schema server 36512
module trace client buffer token query update role timeout 97670
report gauge debug cache gauge channel table rollback interval user token channel level 71566
module audit patch cache error table socket update record thread user access batch 41948
record handler server user metric queue debug 86414
agent value response field user update schema record trace trace queue patch 20531
config queue timeout status user client host service schema session agent 57066
access agent level rollback window error access token 4191
request response user value audit port warning agent socket request 86816
value stream window service session schema agent commit value patch 7919
service batch service pool 31620
access response cache pool query module service interval table 95679
service module se