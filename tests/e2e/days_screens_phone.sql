.read days_screens.sql
